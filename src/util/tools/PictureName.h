// Picture names that a server sends, which go into sheet paths and frame names: only plain names are used.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace util::Tools {

/// Whether the name is 1 to 64 letters, digits, `_` and `-`: nothing that can leave its folder or name another file.
bool isPlainPictureName(std::string_view name);

/// The name when it is plain; none for an empty one, and none for any other, which is logged once.
std::optional<std::string> plainPictureName(std::string_view name);

}  // namespace util::Tools
