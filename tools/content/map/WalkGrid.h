// Reads a map's walk grid off its terrain and the scenery that its recipe places.
#pragma once

#include "content/map/Terrain.h"

namespace content {

/// With areas, blocks and links; the void tiles are for the painter to add.
config::MapConfig makeWalkGrid(const MapRecipe& recipe, const Terrain& terrain);

}  // namespace content
