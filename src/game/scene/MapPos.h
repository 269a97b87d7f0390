// Turns the coordinates of a message into a point.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "game/scene/livething/vo/Attributes.h"

namespace game {

/// Capped as a record's position is: far beyond any map, but safe to convert back to `int`.
constexpr engine::Vec2 toMapPos(uint32_t x, uint32_t y) {
    return {std::min<uint32_t>(x, Attributes::kMaxInt), std::min<uint32_t>(y, Attributes::kMaxInt)};
}

}  // namespace game
