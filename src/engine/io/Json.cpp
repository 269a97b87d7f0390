/*
 * Turns JSON text into `Json` values and back by way of Boost.JSON, and reads those values by
 * kind. `parse` lets the library build its own tree and copies that with `fromLibrary`; `dump`
 * goes the other way through `toLibrary`. The `as...` methods rest on `expect`, which throws on a
 * wrong kind, while `find` and the lookups built on it search an object's members one by one in
 * their order.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <cmath>

#include <boost/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

namespace json = boost::json;

// Also bounds the recursion of `fromLibrary`, which goes one call deeper for each level of
// nesting.
constexpr size_t kMaxDepth = 128;
constexpr size_t kExcerptLength = 60;

Json fromLibrary(const json::value& value) {
    switch (value.kind()) {
        case json::kind::null: return {};
        case json::kind::bool_: return value.get_bool();
        case json::kind::int64: return value.get_int64();
        // The library uses this kind only for numbers above the largest int64. As a double they
        // may lose their last digits, and `isInteger` is false for them.
        case json::kind::uint64: return static_cast<double>(value.get_uint64());
        case json::kind::double_:
            // The library reads a number beyond the range of a double as an infinity, which no JSON can write.
            if (!std::isfinite(value.get_double())) fail("a number is out of range");
            return value.get_double();
        case json::kind::string: return std::string_view(value.get_string());
        case json::kind::array: {
            Json::Array elements;
            elements.reserve(value.get_array().size());
            for (const auto& element : value.get_array()) elements.push_back(fromLibrary(element));
            return elements;
        }
        case json::kind::object: break;
    }
    Json::Members members;
    members.reserve(value.get_object().size());
    for (const auto& member : value.get_object()) members.emplace_back(member.key(), fromLibrary(member.value()));
    return members;
}

json::value toLibrary(const Json& value) {
    if (value.isNull()) return nullptr;
    if (value.isBool()) return value.asBool();
    // Must come before `isNumber`, which holds for integers too: written as a double, 3 would be
    // read back as one and `asInt64` would refuse it.
    if (value.isInteger()) return value.asInt64();
    if (value.isNumber()) return value.asDouble();
    // The library writes a text's bytes as they are, and reads back only UTF-8: a text from outside must not make a
    // file that cannot be read again.
    if (value.isString()) {
        const std::string& text = value.asString();
        return isValidUtf8(text) ? json::string(text) : json::string(toValidUtf8(text));
    }
    if (value.isArray()) {
        json::array elements;
        for (const Json& element : value.asArray()) elements.push_back(toLibrary(element));
        return elements;
    }
    json::object members;
    // Assigned by key, so of two members with equal keys the later value is written.
    for (const auto& [key, member] : value.asObject()) members[toValidUtf8(key)] = toLibrary(member);
    return members;
}

template <class T, class Variant>
const T& expect(const Variant& stored, const Json& whole, std::string_view kind) {
    if (const T* value = std::get_if<T>(&stored)) return *value;
    fail("expected {}, found {}", kind, whole.dump().substr(0, kExcerptLength));
}

}  // namespace

Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array elements) : _value(std::move(elements)) {}
Json::Json(Members members) : _value(std::move(members)) {}

Json Json::parse(std::string_view text, std::string_view source) {
    // Declared before the parser, which builds its tree in it and so must be destroyed first.
    json::monotonic_resource memory;
    json::parser parser({}, {.max_depth = kMaxDepth, .allow_comments = true, .allow_trailing_commas = true});
    parser.reset(&memory);
    json::error_code error;
    const std::string_view read = text.substr(0, parser.write(text.data(), text.size(), error));
    if (error) fail("{}:{}: {}", source, std::ranges::count(read, '\n') + 1, error.message());
    // `fromLibrary` knows nothing of the source, so its error gets the name added here.
    try {
        return fromLibrary(parser.release());
    } catch (const Error& fault) {
        fail("{}: {}", source, fault.what());
    }
}

std::optional<Json> Json::tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Json::dump() const {
    return json::serialize(toLibrary(*this));
}

bool Json::operator==(const Json& other) const {
    // Kinds must match as well as values, so 1 and 1.0 differ, and so do objects with the same
    // members in another order.
    return _value == other._value;
}

bool Json::asBool() const {
    return expect<bool>(_value, *this, "true or false");
}

int64_t Json::asInt64() const {
    return expect<int64_t>(_value, *this, "a whole number");
}

int Json::asInt() const {
    const int64_t value = asInt64();
    // With an int of 32 bits, 3000000000 passes `asInt64` and fails here, where the cast would
    // change it.
    if (!std::in_range<int>(value)) fail("{} is out of range", value);
    return static_cast<int>(value);
}

double Json::asDouble() const {
    return isInteger() ? static_cast<double>(asInt64()) : expect<double>(_value, *this, "a number");
}

const std::string& Json::asString() const {
    return expect<std::string>(_value, *this, "a text");
}

const Json::Array& Json::asArray() const {
    return expect<Array>(_value, *this, "a list");
}

const Json::Members& Json::asObject() const {
    return expect<Members>(_value, *this, "an object");
}

std::optional<std::string> Json::toText() const {
    if (isString()) return asString();
    if (isInteger() || isBool()) return dump();
    // Not by `dump`, since the library writes 2.5 as "2.5E0".
    if (isNumber()) return fmt::to_string(asDouble());
    return std::nullopt;
}

// The pointer leads into the member list itself, so it may no longer hold once `set` adds a
// member.
const Json* Json::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    const auto member = std::ranges::find(asObject(), key, &Member::first);
    return member == asObject().end() ? nullptr : &member->second;
}

const Json& Json::at(std::string_view key) const {
    if (const Json* member = find(key)) return *member;
    fail("\"{}\" is missing", key);
}

const Json& Json::at(size_t index) const {
    if (index >= asArray().size()) fail("expected at least {} elements, found {}", index + 1, asArray().size());
    return asArray()[index];
}

Json Json::get(std::string_view key, Json fallback) const {
    if (const Json* member = find(key)) return *member;
    return fallback;
}

void Json::set(std::string_view key, Json value) {
    if (isNull()) _value = Members{};
    // Throws `std::bad_variant_access` when the value is neither null nor an object.
    auto& members = std::get<Members>(_value);
    const auto member = std::ranges::find(members, key, &Member::first);
    if (member == members.end()) {
        members.emplace_back(key, std::move(value));
    } else {
        member->second = std::move(value);
    }
}

}  // namespace engine
