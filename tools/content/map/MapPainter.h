// Paints any square of a map: cliffs, ground, shadows and scenery. Safe to share between threads.
#pragma once

#include <deque>

#include "content/map/Ground.h"
#include "content/map/Props.h"

namespace content {

class MapPainter {
public:
    MapPainter(const MapRecipe& recipe, const Terrain& terrain, const Theme& theme);

    /// The square of `size` pixels with this bottom-left corner.
    Canvas paint(int left, int bottom, int size) const;

private:
    struct Stamping {
        const Canvas* canvas;
        engine::Rect place;  ///< On the map, in whole pixels.

        Stamping(const PropPicture& picture, Vec2 foot);
    };

    Ground _ground;
    std::deque<PropPicture> _pictures;
    std::vector<Stamping> _belowGround;
    std::vector<Stamping> _onGround;
    std::vector<Stamping> _aboveGround;
};

}  // namespace content
