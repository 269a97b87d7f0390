/*
 * Holds the parts of building and searching a `Type` that need no template.
 */
#include "data/fields/Type.h"

#include <algorithm>

namespace data {

const Field* Type::findField(std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &Field::name);
    return field == fields.end() ? nullptr : &*field;
}

Type detail::plainType(Kind kind, size_t size, const std::type_info& info, int64_t min, int64_t max) {
    return {.kind = kind, .size = size, .info = &info, .min = min, .max = max};
}

void detail::addField(Type& type, const char* name, const Type& fieldType, const void* object, const void* field) {
    // The offset is measured on a sample object: a field 8 bytes past its start gets 8, which then
    // holds for every object of the type.
    const auto offset = static_cast<const std::byte*>(field) - static_cast<const std::byte*>(object);
    type.fields.push_back({name, &fieldType, static_cast<size_t>(offset)});
}

}  // namespace data
