// A value together with its `Type`, for code that walks any struct: switch on `kind()` and use that kind's members.
// A member of another kind throws.
#pragma once

#include "data/fields/Type.h"

namespace data {

class ConstRef {
public:
    ConstRef(const Type& type, const void* object) : _type(&type), _object(object) {}
    template <class T>
    static ConstRef to(const T& object) {
        return {typeOf<T>(), &object};
    }

    const Type& type() const { return *_type; }
    Kind kind() const { return _type->kind; }
    const void* address() const { return _object; }

    /// The value itself: `as<bool>()`, `as<Int64>()`, `as<std::string>()`, `as<Value>()` or a struct.
    template <class T>
    const T& as() const {
        return *static_cast<const T*>(checked(typeid(T)));
    }
    int64_t getInteger() const;
    double getReal() const;

    /// `field` is one of `type().fields`.
    ConstRef field(const Field& field) const;
    ConstRef field(std::string_view name) const;

    /// The number of elements of a list, an optional or a map.
    size_t size() const;
    /// An element of a list or an optional.
    ConstRef element(size_t index) const;
    /// Walks a map in the order of its keys.
    void forEachEntry(const std::function<void(ConstRef key, ConstRef element)>& visitor) const;

protected:
    const void* checked(const std::type_info& wanted) const;
    void expect(bool rightKind, std::string_view wanted) const;

    const Type* _type;
    const void* _object;
};

class Ref : public ConstRef {
public:
    Ref(const Type& type, void* object) : ConstRef(type, object) {}
    template <class T>
    static Ref to(T& object) {
        return {typeOf<T>(), &object};
    }

    template <class T>
    T& as() const {
        return const_cast<T&>(ConstRef::as<T>());
    }
    /// Throws when the number is outside the type's range.
    void setInteger(int64_t number) const;
    void setReal(double number) const;

    Ref field(const Field& field) const { return Ref(ConstRef::field(field)); }
    Ref field(std::string_view name) const { return Ref(ConstRef::field(name)); }
    Ref element(size_t index) const { return Ref(ConstRef::element(index)); }

    /// Gives the value what a new one has: zero, the empty text, no elements.
    void clear() const;
    /// A new last element of a list, or the element of an optional.
    Ref append() const;
    /// The element of a map, added if need be. An integer key is given in decimal.
    Ref entry(std::string_view key) const;
    /// Tells a map that names itself in errors what it is called.
    void setName(std::string_view name) const;

private:
    explicit Ref(ConstRef part) : ConstRef(part) {}
    void* object() const { return const_cast<void*>(_object); }
};

/// One line for a log: `{id: 7, name: "青丘", steps: [{x: 1, y: 2}]}`.
std::string toText(ConstRef value);

}  // namespace data
