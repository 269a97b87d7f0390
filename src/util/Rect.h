// The rectangle of scene objects and map tiles. Edges that meet count as inside.
#pragma once

#include "engine/base/Geometry.h"

namespace util {

struct Rect : engine::Rect {
    static constexpr Rect create(float x = 0, float y = 0, float width = 0, float height = 0) {
        return {{{x, y}, {width, height}}};
    }

    constexpr void moveTo(float x, float y) { origin = {x, y}; }
    constexpr void setSize(float width, float height) { size = {width, height}; }

    constexpr bool includeRect(const engine::Rect& other) const {
        return other.minX() >= minX() && other.minY() >= minY() && other.maxX() <= maxX() && other.maxY() <= maxY();
    }
    constexpr bool inRectByPos(float x, float y) const { return contains({x, y}); }
    constexpr bool inRectByRect(const engine::Rect& other) const { return intersects(other); }
};

}  // namespace util
