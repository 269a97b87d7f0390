// Dividing a walk grid into the blocks that long routes are planned over.
#pragma once

#include "data/map/MapConfig.h"

namespace config {

/// Numbers the blocks of a grid whose walkable cells have area types but no block yet, and links the blocks that touch.
/// A block is what can be reached by straight steps without leaving its block rectangle. Throws when ids run out.
void divideIntoBlocks(MapConfig& map);

}  // namespace config
