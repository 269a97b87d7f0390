// An overlay of the walk grid for developers: green 40-pixel squares over the blocked cells of the current map, or
// over the points of a path.
#pragma once

#include <vector>

#include "data/map/GridPos.h"
#include "engine/scene/Node.h"

namespace game {

class MapTestGrid final : public engine::Node {
public:
    static constexpr float kCell = 40;

    /// Adds a square at every blocked cell of the current map; earlier squares stay.
    void initMap();
    /// A square from (x, y) to (x + 40, y + 40), under the world's camera.
    void addTile(float x, float y);
    /// Replaces everything with a square at each pixel point, its corner raised to whole pixels.
    void addPath(const std::vector<engine::Vec2>& points);
    /// Replaces everything with a square at each cell's centre.
    void addGridPath(const std::vector<config::GridPos>& cells);

private:
    void addSquare(engine::Vec2 corner);
    void followWorldCamera();
};

}  // namespace game
