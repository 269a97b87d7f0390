// A value whose kind is known only at run time: absent, a boolean, a number, a text or a map of values. It is for
// stored literals and the few truly mixed fields; everything else is a struct.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Value {
public:
    struct Entry;
    /// Sorted by key: numbers ascending, then texts, then booleans. A list is a map with the keys 1, 2, 3...
    using Entries = std::vector<Entry>;

    Value();
    Value(bool flag);
    Value(double number);
    template <std::integral T>
    Value(T number) : Value(static_cast<double>(number)) {}
    Value(std::string text);
    Value(const char* text);

    // Out of line, where `Entry` is complete.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Of two entries with one key the later holds; one whose value is absent is left out. Throws when a key is not a
    /// number, a text or a boolean.
    static Value map(Entries entries);
    static Value list(std::vector<Value> elements);

    /// Reads what `toLiteral` writes. Anything that is not wholly such a literal gives the absent value.
    static Value fromLiteral(std::string_view text);
    /// `{1,2,["name"]="a",}`, always on one line; none for the absent value. Number keys are not written, so sparse
    /// ones read back as 1, 2, 3...
    std::optional<std::string> toLiteral() const;

    bool operator==(const Value& other) const;

    bool isAbsent() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isMap() const;

    // Each throws when the value is of another kind.
    bool asBool() const;
    double asNumber() const;
    /// Also throws when the number has a fraction or is too big to be exact.
    int64_t asInt64() const;
    int asInt() const;
    const std::string& asText() const;
    const Entries& entries() const;

    /// The absent value when this is no map or has no such key.
    const Value& operator[](const Value& key) const;
    /// The values under the keys 1, 2, 3... up to the first gap; none when this is no map.
    std::vector<Value> elements() const;
    /// Setting the absent value removes the key. An absent value becomes a map first.
    void set(Value key, Value value);

private:
    static bool keyLess(const Entry& entry, const Value& key);

    std::variant<std::monostate, double, std::string, bool, Entries> _value;
};

struct Value::Entry {
    Value key;
    Value value;

    bool operator==(const Entry&) const = default;
};
