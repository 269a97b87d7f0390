/*
 * Keeps a value of run-time kind in a variant, with a map stored as one vector of entries. `set`
 * keeps that vector sorted by `keyLess` and without duplicate keys, and `map` and `list` build
 * through it. Lookup depends on this order for its binary search. The `as` methods throw on
 * another kind, while `operator[]` answers with the absent value.
 */
#include "data/fields/Value.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/fields/Int64.h"
#include "engine/base/Error.h"

namespace {

template <class T, class Variant>
const T& expect(const Variant& stored, const Value& whole, std::string_view kind) {
    if (const T* value = std::get_if<T>(&stored)) return *value;
    engine::fail("expected {}, found {:.60}", kind, whole.toLiteral().value_or("nothing"));
}

// NaN is refused because it is neither less than nor equal to anything, so it could be neither
// sorted nor found again.
void checkKey(const Value& key) {
    if (key.isAbsent() || key.isMap() || (key.isNumber() && std::isnan(key.asNumber()))) {
        engine::fail("a key must be a number, a text or a boolean");
    }
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : _value(flag) {}
Value::Value(double number) : _value(number) {}
Value::Value(std::string text) : _value(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::keyLess(const Entry& entry, const Value& key) {
    const Value& own = entry.key;
    // The order of the variant's alternatives is the order of the keys: 5 comes before "a" because
    // number has index 1 and text index 2. Looking up an absent or map key also ends here, as no
    // stored key has its index.
    if (own._value.index() != key._value.index()) return own._value.index() < key._value.index();
    if (own.isNumber()) return own.asNumber() < key.asNumber();
    return own.isText() ? own.asText() < key.asText() : own.asBool() < key.asBool();
}

Value Value::map(Entries entries) {
    // Must come before the sort, which `keyLess` cannot do with NaN or map keys.
    for (const Entry& entry : entries) checkKey(entry.key);
    // Sorted first, every insertion is at the end.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) { return keyLess(a, b.key); });
    Value result;
    // Makes an empty input an empty map instead of the absent value.
    result._value = Entries{};
    for (Entry& entry : entries) result.set(std::move(entry.key), std::move(entry.value));
    return result;
}

// An absent element is dropped but keeps its number: a, absent, c gives the keys 1 and 3, and
// `elements` then returns only a.
Value Value::list(std::vector<Value> elements) {
    Entries entries;
    for (Value& element : elements) entries.push_back({entries.size() + 1, std::move(element)});
    return map(std::move(entries));
}

bool Value::operator==(const Value& other) const {
    return _value == other._value;
}

bool Value::isAbsent() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Value::isBool() const {
    return std::holds_alternative<bool>(_value);
}

bool Value::isNumber() const {
    return std::holds_alternative<double>(_value);
}

bool Value::isText() const {
    return std::holds_alternative<std::string>(_value);
}

bool Value::isMap() const {
    return std::holds_alternative<Entries>(_value);
}

bool Value::asBool() const {
    return expect<bool>(_value, *this, "true or false");
}

double Value::asNumber() const {
    return expect<double>(_value, *this, "a number");
}

int64_t Value::asInt64() const {
    const double number = asNumber();
    // NaN fails the first test, as it differs even from itself, and infinity the second. Beyond
    // the limit a double skips whole numbers: 2^53 + 1 would be held as 2^53.
    if (number != std::trunc(number) || std::abs(number) > static_cast<double>(uint53::kMax)) {
        engine::fail("expected a whole number, found {}", number);
    }
    return static_cast<int64_t>(number);
}

int Value::asInt() const {
    const int64_t number = asInt64();
    if (!std::in_range<int>(number)) engine::fail("{} is out of range", number);
    return static_cast<int>(number);
}

const std::string& Value::asText() const {
    return expect<std::string>(_value, *this, "a text");
}

const Value::Entries& Value::entries() const {
    return expect<Entries>(_value, *this, "a map");
}

const Value& Value::operator[](const Value& key) const {
    static const Value absent;
    if (!isMap()) return absent;
    const auto entry = std::lower_bound(entries().begin(), entries().end(), key, keyLess);
    // The search gives the first key that is not less, which may be another one: with the keys 1
    // and 3, looking for 2 lands on 3.
    return entry != entries().end() && entry->key == key ? entry->value : absent;
}

std::vector<Value> Value::elements() const {
    std::vector<Value> result;
    while (!(*this)[result.size() + 1].isAbsent()) result.push_back((*this)[result.size() + 1]);
    return result;
}

void Value::set(Value key, Value value) {
    checkKey(key);
    if (isAbsent()) _value = Entries{};
    // Throws `std::bad_variant_access` when this is a boolean, a number or a text.
    auto& all = std::get<Entries>(_value);
    auto place = std::lower_bound(all.begin(), all.end(), key, keyLess);
    // `erase` returns the position after the removed entry, which is just where the new one
    // belongs, so the order holds.
    if (place != all.end() && place->key == key) place = all.erase(place);
    if (!value.isAbsent()) all.insert(place, {std::move(key), std::move(value)});
}
