// Values as one-line literals, for the chat cache, stored lists and the server's activity configurations.
#pragma once

#include "data/fields/Value.h"

namespace util::Tools {

/// None for the absent value.
std::optional<std::string> strSerialize(const Value& value);

/// A text is read as a literal, and gives the absent value when it is not one. A number or a boolean reads as its own
/// literal would; a map is refused.
Value strUnserialize(const Value& input);

}  // namespace util::Tools
