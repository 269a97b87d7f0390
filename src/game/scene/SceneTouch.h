// What a finger on the ground does: a tap walks there, a swipe up mounts, and a swipe down dismounts or sits down.
#pragma once

#include "engine/input/Touch.h"

namespace engine {
class Node;
}

namespace game {

/// For a touch that has ended. `ground` is a node whose space is the map's pixels.
void onGroundTouched(const engine::Touch& touch, const engine::Node& ground);

}  // namespace game
