// Of two equal keys a JSON parser keeps the later without a word, which in a table loses a row or a field.
#pragma once

#include <string_view>

namespace config {

/// Throws, naming `file` and the line, when an object in `json` has a key twice. `json` must have parsed.
void checkUniqueKeys(std::string_view json, std::string_view file);

}  // namespace config
