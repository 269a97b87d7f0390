// Decides where scenery stands. Tiles are drawn below the figures, so nothing tall is planted where it would hide
// ground that can be walked.
#pragma once

#include "content/map/Props.h"
#include "content/map/Terrain.h"

namespace content {

struct Placement {
    const PropKind* kind;
    int variant;
    Vec2 foot;
    float distance;  ///< Within a layer, the more distant is drawn first.
};

/// The recipe's own scenery and all that grows wild, in drawing order.
std::vector<Placement> plant(const MapRecipe& recipe, const Terrain& terrain, const Theme& theme);

}  // namespace content
