// The fields of a web form, in order, and the signature that the admin service asks for.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace native {

class Form {
public:
    struct Field {
        std::string name;
        std::string value;
    };

    Form() = default;
    Form(std::initializer_list<Field> fields) : _fields(fields) {}
    /// Reads a request's body or query.
    static Form decode(std::string_view text);

    Form& add(std::string name, std::string value);
    Form& addUnlessEmpty(std::string name, std::string value);
    /// The first value of that name; empty when there is none.
    std::string get(std::string_view name) const;
    /// The named fields in the order named, for an action that signs only some of its fields or in another order.
    Form select(std::initializer_list<std::string_view> names) const;
    const std::vector<Field>& fields() const { return _fields; }

    /// The MD5 of "name=value&...&key=" and `key`, over the values as they are.
    std::string signature(std::string_view key) const;
    /// The text that goes on the wire, with names and values percent-encoded.
    std::string encode() const;

private:
    std::vector<Field> _fields;
};

}  // namespace native
