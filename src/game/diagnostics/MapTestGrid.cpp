/*
 * Draws outlined squares as child nodes, from the map's blocked cells, a single tile or a path.
 * The path methods clear the overlay first, while the others add to it. Tiles and paths then take
 * the default camera mask.
 */
#include "game/diagnostics/MapTestGrid.h"

#include <cmath>

#include "engine/scene/ShapeNode.h"
#include "game/scene/map/MapCtl.h"
#include "util/MathUtil.h"

namespace game {
namespace {

constexpr engine::Color kSquareColor{24, 255, 0, 255};  // red 0.095, green 1, blue 0

}  // namespace

// The outline is drawn from the square's own origin and the node is then moved, so `corner` is its
// lower coordinates on both axes.
void MapTestGrid::addSquare(engine::Vec2 corner) {
    auto& square = add<engine::ShapeNode>();
    square.drawRect({{0, 0}, {kCell, kCell}}, {.outline = kSquareColor});
    square.setPosition(corner);
}

// Sets the mask on the children present at the time, so it has to run after the squares are added.
void MapTestGrid::followWorldCamera() {
    setCameraMask(engine::CameraMask::DEFAULT);
    for (const auto& child : getChildren()) child->setCameraMask(engine::CameraMask::DEFAULT);
}

void MapTestGrid::initMap() {
    const config::MapConfig& grid = MapCtl::instance->getMapConfig();
    for (int y = 1; y <= grid.gzMaxY; ++y) {
        for (int x = 1; x <= grid.gzMaxX; ++x) {
            // Cells count from 1 up to and including the maximum; cell (2, 3) puts its corner at
            // (80, 120).
            if (MapCtl::instance->isInNoWalkArea({x, y})) addSquare({x * kCell, y * kCell});
        }
    }
}

void MapTestGrid::addTile(float x, float y) {
    addSquare({x, y});
    followWorldCamera();
}

void MapTestGrid::addPath(const std::vector<engine::Vec2>& points) {
    removeAllChildren();
    // A point at (80.2, 119.5) gives a corner at (81, 120). An empty path just clears the overlay.
    for (const engine::Vec2 point : points) addSquare({std::ceil(point.x), std::ceil(point.y)});
    followWorldCamera();
}

void MapTestGrid::addGridPath(const std::vector<GridPos>& cells) {
    removeAllChildren();
    for (const config::GridPos cell : cells) addSquare(util::MathUtil::changeToPixelPos(cell));
    followWorldCamera();
}

}  // namespace game
