// Fills a struct from JSON through its field list.
//
// - A field that is left out keeps its default; one that the struct lacks is refused.
// - The empty text is "no value" for a field of any type: zero, an empty list, an empty optional.
// - A struct is an object, or a list of its first fields in order: `[1580, 5820]`.
// - A list of numbers or texts with one element may be written as that element alone.
// - Rows are an object by key, or a list whose positions from 1 are the keys.
#pragma once

#include <string_view>

#include "data/fields/Ref.h"

namespace engine {
class Json;
}

namespace config {

/// An error names `file` and the place in it: `ItemData.json: DATA1.3.color: expected a whole number, found "red"`.
/// `name` begins the names by which sub-tables call themselves.
void readTable(const engine::Json& json, data::Ref target, std::string_view file, std::string_view name = {});

/// Runs the `checkReferences` of everything inside `table`; an error names the place in the same way.
void checkReferences(data::ConstRef table, std::string_view file);

}  // namespace config
