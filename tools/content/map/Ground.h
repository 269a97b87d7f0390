// Paints the bare ground of a map pixel by pixel: meadow, roads, courts, shores and water.
#pragma once

#include "content/draw/Canvas.h"
#include "content/map/Terrain.h"
#include "content/map/Theme.h"

namespace content {

class Ground {
public:
    Ground(const MapRecipe& recipe, const Terrain& terrain, const Theme& theme);

    /// The square of `size` pixels with this bottom-left corner; transparent where there is no land.
    Canvas paint(int left, int bottom, int size) const;

private:
    /// The fine grain of the materials, each about -1 to 1. It repeats, and the terrain's broad patches hide that.
    struct Grain {
        float grass = 0;
        float soil = 0;
        float ripples = 0;
    };

    static const std::vector<Grain>& grains();

    Rgb colorAt(Vec2 point, const Spot& spot, const Grain& grain) const;
    Rgb withFlagstones(Rgb below, Vec2 point, const Grain& grain) const;
    Rgb withCourt(Rgb below, Vec2 point, const Spot& spot, const Grain& grain) const;
    Rgb withWater(Rgb below, Vec2 point, const Spot& spot, const Grain& grain) const;

    const Terrain& _terrain;
    const Theme& _theme;
    std::vector<Shape> _courts;
};

}  // namespace content
