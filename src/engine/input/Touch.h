// A finger, or the mouse with its button held, and what can receive it.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELED };

/// A touch that ends no further than this from where it began is a tap; one that goes further is a drag.
inline constexpr float kTapSlop = 10;

/// Points are on the design screen.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    Vec2 velocity;  ///< Units a second, over the last moments.

    bool isTap() const { return location.distance(start) <= kTapSlop; }
};

/// Hears touches anywhere on the screen, in the turn of the visible node that it is attached to:
/// `map.attach(TouchListener{.ended = [this](const Touch& touch) { walkTo(touch.location); }});`
struct TouchListener {
    /// Returns whether to follow this touch. Without it, every touch is followed.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> canceled;
    /// Whether a touch that is followed is kept from whatever lies behind.
    bool swallows = false;
};

}  // namespace engine
