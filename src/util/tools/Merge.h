// Merging of dynamic values. A copy of a `Value` or of a struct is deep already.
#pragma once

#include "data/fields/Value.h"

namespace util::Tools {

/// Writes the entries of the map `source` into the map `destination`. With `keepExisting`, its entries stay, and a map
/// among them takes in the source's map of that key.
void merge(Value& destination, const Value& source, bool keepExisting = false);

}  // namespace util::Tools
