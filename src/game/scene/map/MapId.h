// The map that a question is about.
#pragma once

#include <optional>

namespace game {

/// None means the current map.
using MapId = std::optional<int>;

}  // namespace game
