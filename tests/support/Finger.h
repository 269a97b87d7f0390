// Gestures at points of the design screen, through the engine's real touch dispatch.
#pragma once

#include "engine/input/TouchDispatcher.h"

namespace support {

inline engine::TouchDispatcher& touches() {
    return *engine::TouchDispatcher::instance;
}

inline void tapAt(engine::Vec2 point) {
    touches().press(point);
    touches().release(point);
}

/// Touches the middle of `node`; whatever covers it gets the touch instead.
inline void tapOn(const engine::Node& node) {
    tapAt(node.getNodeToScreen() * node.getContentSize().center());
}

/// Takes no time, and so leaves no inertia.
inline void drag(engine::Vec2 from, engine::Vec2 to) {
    touches().press(from);
    touches().move(to);
    touches().release(to);
}

}  // namespace support
