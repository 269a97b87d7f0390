/*
 * Reads, writes, walks and prints a value whose type is known only at run time, guided by the
 * `Type` that travels with its address. Integers are handled by their width in bytes, struct
 * fields by their offset, and containers through the function pointers in `Type`. A field or
 * element comes back as another reference into the same object. It owns nothing, so the object
 * must outlive it.
 */
#include "data/fields/Ref.h"

#include <cstring>

#include "data/fields/Value.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace data {
namespace {

// Copying bytes serves enums and uint53 as well as the integer of the same width.
template <class T>
T load(const void* object) {
    T number;
    std::memcpy(&number, object, sizeof number);
    return number;
}

// `setInteger` checks the range first, so narrowing loses nothing. The unsigned `T` serves signed
// fields too: -1 becomes the byte 255, which `loadInteger` reads back as -1.
template <class T, class Number>
void store(void* object, Number number) {
    const auto narrowed = static_cast<T>(number);
    std::memcpy(object, &narrowed, sizeof narrowed);
}

template <class Signed>
int64_t loadInteger(const Type& type, const void* object) {
    // A range that starts at 0 marks an unsigned type: its byte 200 must read as 200, not as -56.
    if (type.min < 0) return load<Signed>(object);
    return load<std::make_unsigned_t<Signed>>(object);
}

}  // namespace

void ConstRef::expect(bool rightKind, std::string_view wanted) const {
    if (!rightKind) engine::fail("{} is not {}", engine::typeName(*_type->info), wanted);
}

// The match is exact. An enum is described by its underlying integer type, so asking for the enum
// itself throws; `getInteger` reads it.
const void* ConstRef::checked(const std::type_info& wanted) const {
    if (*_type->info != wanted) expect(false, engine::typeName(wanted));
    return _object;
}

int64_t ConstRef::getInteger() const {
    expect(kind() == Kind::Integer, "an integer");
    switch (_type->size) {
        case 1: return loadInteger<int8_t>(*_type, _object);
        case 2: return loadInteger<int16_t>(*_type, _object);
        case 4: return loadInteger<int32_t>(*_type, _object);
        // Eight bytes are left, an `int64_t` or a `uint53`. Both fit a signed read, and `describe`
        // refuses `uint64_t`.
        default: return load<int64_t>(_object);
    }
}

// Needs no check of the kind: on anything but a `float` or `double` the exact match in `as`
// throws.
double ConstRef::getReal() const {
    return _type->size == sizeof(float) ? as<float>() : as<double>();
}

ConstRef ConstRef::field(const Field& field) const {
    return {*field.type, static_cast<const std::byte*>(_object) + field.offset};
}

ConstRef ConstRef::field(std::string_view name) const {
    if (const Field* found = _type->findField(name)) return field(*found);
    engine::fail("{} has no field \"{}\"", engine::typeName(*_type->info), name);
}

size_t ConstRef::size() const {
    expect(_type->count != nullptr, "a container");
    return _type->count(_object);
}

ConstRef ConstRef::element(size_t index) const {
    expect(_type->first != nullptr, "a list");
    // The bounds are checked before `first` is called, because for an optional it dereferences the
    // content, which an empty one does not have.
    if (index >= size()) engine::fail("no element {} in a list of {}", index, size());
    return {*_type->element, static_cast<const std::byte*>(_type->first(_object)) + index * _type->element->size};
}

void ConstRef::forEachEntry(const std::function<void(ConstRef, ConstRef)>& visitor) const {
    expect(kind() == Kind::Map, "a map");
    _type->visit(_object, [&](const void* key, const void* value) {
        visitor({*_type->key, key}, {*_type->element, value});
    });
}

void Ref::setInteger(int64_t number) const {
    expect(kind() == Kind::Integer, "an integer");
    // Checked against the field's own range before any byte is written, so a failure leaves the
    // old value: 200 is refused for an `int8_t`, whose maximum is 127.
    if (number < _type->min || number > _type->max) {
        engine::fail("{} is outside {} to {}", number, _type->min, _type->max);
    }
    switch (_type->size) {
        case 1: return store<uint8_t>(object(), number);
        case 2: return store<uint16_t>(object(), number);
        case 4: return store<uint32_t>(object(), number);
        default: return store<int64_t>(object(), number);
    }
}

void Ref::setReal(double number) const {
    if (_type->size == sizeof(float)) {
        as<float>() = static_cast<float>(number);
    } else {
        as<double>() = number;
    }
}

void Ref::clear() const {
    switch (kind()) {
        case Kind::Bool: as<bool>() = false; break;
        case Kind::Integer: setInteger(0); break;
        case Kind::Real: setReal(0); break;
        case Kind::Id: as<Int64>() = {}; break;
        case Kind::Text: as<std::string>().clear(); break;
        case Kind::Dynamic: as<Value>() = {}; break;
        // Goes by the field list, so a member that is not in `FIELDS` keeps its value.
        case Kind::Struct:
            for (const Field& member : _type->fields) field(member).clear();
            break;
        case Kind::List:
        case Kind::Optional:
        case Kind::Map: _type->clear(object()); break;
    }
}

// On a vector the new element may move the others, so references to earlier elements must not be
// used afterwards. On an optional it replaces the present content.
Ref Ref::append() const {
    expect(_type->first != nullptr, "a list");
    return {*_type->element, _type->add(object(), nullptr)};
}

Ref Ref::entry(std::string_view key) const {
    expect(kind() == Kind::Map, "a map");
    if (_type->key->kind == Kind::Text) {
        // `add` casts the pointer to the map's key type, so it needs a real `std::string` here and
        // an `int` below, not the view.
        const std::string text(key);
        return {*_type->element, _type->add(object(), &text)};
    }
    // Only the plain form, so that "07" cannot quietly add to the row of "7".
    const auto number = engine::parseNumber<int>(key);
    if (!number || std::to_string(*number) != key) engine::fail("the key \"{}\" is not a plain whole number", key);
    return {*_type->element, _type->add(object(), &*number)};
}

// Does nothing for a type without a name setter, so callers need not ask first.
void Ref::setName(std::string_view name) const {
    if (_type->setName) _type->setName(object(), name);
}

// Calls itself for each part. Lists, optionals and plain kinds return from inside the switch;
// structs and maps only collect "name: value" parts and share the braces of the last line.
std::string toText(ConstRef value) {
    std::vector<std::string> parts;
    switch (value.kind()) {
        case Kind::Bool: return fmt::to_string(value.as<bool>());
        case Kind::Integer: return fmt::to_string(value.getInteger());
        case Kind::Real: return fmt::format("{:g}", value.getReal());
        case Kind::Id: return fmt::to_string(value.as<Int64>());
        // The debug form adds quotes and escapes line breaks, which keeps the result on one line.
        case Kind::Text: return fmt::format("{:?}", value.as<std::string>());
        case Kind::Dynamic: return value.as<Value>().toLiteral().value_or("none");
        case Kind::Optional: return value.size() == 0 ? "none" : toText(value.element(0));
        case Kind::List:
            for (size_t i = 0; i < value.size(); ++i) parts.push_back(toText(value.element(i)));
            return fmt::format("[{}]", fmt::join(parts, ", "));
        case Kind::Struct:
            for (const Field& field : value.type().fields) {
                parts.push_back(fmt::format("{}: {}", field.name, toText(value.field(field))));
            }
            break;
        case Kind::Map:
            value.forEachEntry([&](ConstRef key, ConstRef element) {
                parts.push_back(fmt::format("{}: {}", toText(key), toText(element)));
            });
            break;
    }
    // Doubled braces print as one, so the parts "x: 1" and "y: 2" give {x: 1, y: 2}, and no parts
    // give {}.
    return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

}  // namespace data
