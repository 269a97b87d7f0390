// A JSON document as a plain value, for layouts, recipes, settings and web replies. Reading the wrong kind throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;  ///< In the order written.

    Json() = default;
    template <class T>
    requires std::is_arithmetic_v<T> Json(T value) {
        using Number = std::conditional_t<std::is_integral_v<T>, int64_t, double>;
        _value.emplace<std::conditional_t<std::is_same_v<T, bool>, bool, Number>>(value);
    }
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(std::string text);
    Json(Array elements);
    Json(Members members);

    /// Throws an error that names `source` and the line. Comments and trailing commas are accepted.
    static Json parse(std::string_view text, std::string_view source = "JSON");
    static std::optional<Json> tryParse(std::string_view text);
    /// Always UTF-8, which `parse` reads back: each invalid byte of a text or a key is written as the replacement mark.
    std::string dump() const;

    bool operator==(const Json& other) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool isBool() const { return std::holds_alternative<bool>(_value); }
    bool isInteger() const { return std::holds_alternative<int64_t>(_value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(_value); }
    bool isString() const { return std::holds_alternative<std::string>(_value); }
    bool isArray() const { return std::holds_alternative<Array>(_value); }
    bool isObject() const { return std::holds_alternative<Members>(_value); }

    bool asBool() const;
    int64_t asInt64() const;
    int asInt() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    const std::string& asString() const;
    const Array& asArray() const;
    const Members& asObject() const;
    /// A text as it is, a number or flag written out, and none for anything else: web services mix these freely.
    std::optional<std::string> toText() const;

    /// Null when this is no object or has no such member.
    const Json* find(std::string_view key) const;
    const Json& at(std::string_view key) const;
    const Json& at(size_t index) const;
    /// The member, or `fallback` when there is none: `recipe.get("scale", 1).asFloat()`.
    Json get(std::string_view key, Json fallback = {}) const;

    /// Adds or replaces a member; a null value becomes an object first.
    void set(std::string_view key, Json value);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> _value;
};

}  // namespace engine
