// The kinds of scenery that stand on a map. Each is painted in a few variants, which are then stamped all over it.
#pragma once

#include <span>
#include <string_view>

#include "content/map/Brush.h"

namespace content {

/// In drawing order; the ground lies between the first two.
enum class PropLayer { Abyss, Flat, Standing };

/// What a piece of scenery is painted with.
struct Easel {
    Brush& brush;
    const Theme& theme;
    Dice& dice;
};

struct PropKind {
    std::string_view name;
    void (*paint)(Easel);
    engine::Size size;  ///< Of what rises above the foot.
    float depth = 20;   ///< How far the picture reaches below the foot.
    PropLayer layer = PropLayer::Standing;
    int variants = 1;  ///< Each is a little smaller than the one before.
    float shadow = 0;  ///< The radius of the shadow.

    // Where a recipe puts it on open ground:
    float footprint = 0;  ///< The radius that cannot be walked.
    float legSpread = 0;  ///< For an arch, how far to each side of the foot it stands.
    bool solid = false;   ///< The ground that it hides is blocked, instead of being a mask area.

    std::string_view litter;  ///< The kind that lies on the ground beneath it.

    /// Throws for an unknown name.
    static const PropKind& named(std::string_view name);
};

std::span<const PropKind> plantKinds();
std::span<const PropKind> rockKinds();
std::span<const PropKind> buildingKinds();

/// A painted prop.
struct PropPicture {
    Canvas canvas;
    Vec2 foot;  ///< From the canvas's top-left corner.

    static PropPicture paint(const PropKind& kind, int variant, const Theme& theme);
    static PropPicture paintShadow(const PropKind& kind, const Theme& theme);
    /// Its foot is the end `from`.
    static PropPicture paintBridge(Vec2 span, const Theme& theme);
};

/// Half the width of a bridge's deck, over the ground.
inline constexpr float kBridgeReach = 105;

}  // namespace content
