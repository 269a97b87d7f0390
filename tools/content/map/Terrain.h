// The lie of a map's land, worked out once from its recipe. The walk grid, the scenery and the painted ground are all
// read off it, which is why they agree.
#pragma once

#include "content/map/MapRecipe.h"

namespace content {

/// A place on the map. The first fields are distances over the ground to the edge of something, negative inside it.
struct Spot {
    static constexpr float kFar = 1000;

    float land = kFar;
    float open = kFar;  ///< Roads, clearings and their verges.
    float water = kFar;
    float earth = kFar;
    float flagstones = kFar;
    float court = kFar;
    float lushness = 0;  ///< From -1, sunlit and dry, to 1, deep green.
    float mottle = 0;    ///< Finer patches, from -1 to 1.

    float paved() const { return std::min({earth, flagstones, court}); }
    /// The distance to ground that can be walked, bridges and scenery aside.
    float walkable() const;
};

inline Spot blend(const Spot& a, const Spot& b, float t) {
    const auto mix = [&](float Spot::*field) { return a.*field + (b.*field - a.*field) * t; };
    return {mix(&Spot::land),       mix(&Spot::open),  mix(&Spot::water),    mix(&Spot::earth),
            mix(&Spot::flagstones), mix(&Spot::court), mix(&Spot::lushness), mix(&Spot::mottle)};
}

class Terrain {
public:
    /// Spots are worked out this many pixels apart and blended between.
    static constexpr int kStep = 8;

    explicit Terrain(const MapRecipe& recipe);

    /// Beyond the map's edge, the spot at the edge.
    Spot at(Vec2 point) const;

private:
    void lay(const Shape& shape, float widening, float reach, float Spot::*field);
    void weather(const MapRecipe& recipe);

    int _columns;
    int _rows;
    std::vector<Spot> _spots;
};

}  // namespace content
