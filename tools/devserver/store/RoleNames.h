// What a role's name may hold, for a new role and a new name alike.
#pragma once

#include <string_view>

#include "engine/base/Strings.h"

namespace devserver {

/// These would be read as markup wherever the name is shown.
inline constexpr std::string_view kForbiddenInNames = " \t\r\n<>{}[],.&'\"%~";

/// Whole UTF-8, without the characters that names may not hold.
inline bool hasOnlyNameCharacters(std::string_view name) {
    return name.find_first_of(kForbiddenInNames) == std::string_view::npos && engine::isValidUtf8(name);
}

}  // namespace devserver
