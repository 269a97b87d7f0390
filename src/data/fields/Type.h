// The run-time description of a type that can be a field. It lets the wire codec, the table loader and logging be
// ordinary functions instead of templates instantiated for every struct.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <boost/describe/members.hpp>

#include "data/fields/Fields.h"

class Value;

namespace data {

enum class Kind {
    Bool,
    Integer,   ///< Any integer but `uint64_t`, an enum or `uint53`.
    Real,      ///< `float` or `double`.
    Id,        ///< `Int64`.
    Text,      ///< `std::string`.
    Dynamic,   ///< `Value`.
    Struct,    ///< Has `FIELDS`, or is empty.
    List,      ///< `std::vector`.
    Optional,  ///< `std::optional`: a list of at most one element.
    Map,       ///< `std::map` or `config::Rows`, keyed by `int` or `std::string`.
};

struct Type;

struct Field {
    std::string_view name;
    const Type* type;
    size_t offset;
};

struct Type {
    using EntryVisitor = std::function<void(const void* key, const void* element)>;

    Kind kind;
    size_t size;  ///< In bytes; for an integer also its width on the wire.
    const std::type_info* info;

    int64_t min = 0;  ///< The range of an integer.
    int64_t max = 0;

    std::vector<Field> fields;

    const Type* element = nullptr;  ///< Of a list, an optional or a map.
    const Type* key = nullptr;      ///< Of a map.

    // What `Ref` needs of a container.
    size_t (*count)(const void* container) = nullptr;
    void (*clear)(void* container) = nullptr;
    void* (*add)(void* container, const void* key) = nullptr;
    const void* (*first)(const void* sequence) = nullptr;
    void (*visit)(const void* map, const EntryVisitor& visitor) = nullptr;
    void (*setName)(void* map, std::string_view name) = nullptr;  ///< Only for maps that name themselves in errors.

    /// Calls the type's own `checkReferences() const`; null when it has none.
    void (*checkReferences)(const void* object) = nullptr;

    /// Null when there is no such field.
    const Field* findField(std::string_view name) const;
};

template <class T>
const Type& typeOf();

namespace detail {

Type plainType(Kind kind, size_t size, const std::type_info& info, int64_t min = 0, int64_t max = 0);
void addField(Type& type, const char* name, const Type& fieldType, const void* object, const void* field);

template <class T, template <class...> class List, class... Members>
void addFields(Type& type, const T& sample, List<Members...>) {
    (addField(type, Members::name, typeOf<std::remove_cvref_t<decltype(sample.*Members::pointer)>>(), &sample,
              &(sample.*Members::pointer)),
     ...);
}

template <int Page, class T>
void addPages(Type& type, const T& sample) {
    if constexpr (requires { sizeof(typename T::template FieldList<Page, T>); }) {
        using Described = typename T::template FieldList<Page, T>;
        addFields(type, sample, boost::describe::describe_members<Described, boost::describe::mod_public>());
        addPages<Page + 1>(type, sample);
    } else {
        static_assert(Page > 1 || std::is_empty_v<T>, "this type needs a FIELDS list, or cannot be a field");
    }
}

template <class T>
Type describeMap() {
    using Key = typename T::key_type;
    static_assert(std::is_same_v<Key, int> || std::is_same_v<Key, std::string>);
    Type type = plainType(Kind::Map, sizeof(T), typeid(T));
    type.key = &typeOf<Key>();
    type.element = &typeOf<typename T::mapped_type>();
    type.count = [](const void* map) { return static_cast<const T*>(map)->size(); };
    type.clear = [](void* map) { static_cast<T*>(map)->clear(); };
    type.add = [](void* map, const void* key) -> void* {
        return &(*static_cast<T*>(map))[*static_cast<const Key*>(key)];
    };
    type.visit = [](const void* map, const Type::EntryVisitor& visitor) {
        for (const auto& entry : *static_cast<const T*>(map)) visitor(&entry.first, &entry.second);
    };
    if constexpr (requires { &T::setName; }) {
        type.setName = [](void* map, std::string_view name) { static_cast<T*>(map)->setName(name); };
    }
    return type;
}

template <class Element>
Type describe(const std::vector<Element>*) {
    using T = std::vector<Element>;
    Type type = plainType(Kind::List, sizeof(T), typeid(T));
    type.element = &typeOf<Element>();
    type.count = [](const void* list) { return static_cast<const T*>(list)->size(); };
    type.clear = [](void* list) { static_cast<T*>(list)->clear(); };
    type.add = [](void* list, const void*) -> void* { return &static_cast<T*>(list)->emplace_back(); };
    type.first = [](const void* list) -> const void* { return static_cast<const T*>(list)->data(); };
    return type;
}

template <class Element>
Type describe(const std::optional<Element>*) {
    using T = std::optional<Element>;
    Type type = plainType(Kind::Optional, sizeof(T), typeid(T));
    type.element = &typeOf<Element>();
    type.count = [](const void* optional) -> size_t { return static_cast<const T*>(optional)->has_value(); };
    type.clear = [](void* optional) { static_cast<T*>(optional)->reset(); };
    type.add = [](void* optional, const void*) -> void* { return &static_cast<T*>(optional)->emplace(Element{}); };
    type.first = [](const void* optional) -> const void* { return &**static_cast<const T*>(optional); };
    return type;
}

template <class T>
Type describe(const T*) {
    if constexpr (std::is_same_v<T, bool>) {
        return plainType(Kind::Bool, sizeof(T), typeid(T));
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(!std::is_same_v<T, uint64_t>, "use Int64 for an id, uint53 or int64_t for a count");
        return plainType(Kind::Integer, sizeof(T), typeid(T), std::numeric_limits<T>::min(),
                         std::numeric_limits<T>::max());
    } else if constexpr (std::is_enum_v<T>) {
        return typeOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, uint53>) {
        return plainType(Kind::Integer, sizeof(T), typeid(T), 0, uint53::kMax);
    } else if constexpr (std::is_floating_point_v<T>) {
        return plainType(Kind::Real, sizeof(T), typeid(T));
    } else if constexpr (std::is_same_v<T, Int64>) {
        return plainType(Kind::Id, sizeof(T), typeid(T));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return plainType(Kind::Text, sizeof(T), typeid(T));
    } else if constexpr (std::is_same_v<T, Value>) {
        return plainType(Kind::Dynamic, sizeof(T), typeid(T));
    } else if constexpr (requires { typename T::mapped_type; }) {
        return describeMap<T>();
    } else {
        Type type = plainType(Kind::Struct, sizeof(T), typeid(T));
        addPages<1>(type, T{});
        return type;
    }
}

template <class T>
Type describeWithCheck() {
    Type type = describe(static_cast<const T*>(nullptr));
    if constexpr (requires { &T::checkReferences; }) {
        type.checkReferences = [](const void* object) { static_cast<const T*>(object)->checkReferences(); };
    }
    return type;
}

}  // namespace detail

template <class T>
const Type& typeOf() {
    static const Type type = detail::describeWithCheck<T>();
    return type;
}

}  // namespace data
