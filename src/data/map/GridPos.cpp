#include "data/map/GridPos.h"

namespace config {

namespace {

int cellAlong(double pixel) {
    // Far beyond any map, yet small enough that differences between cells cannot overflow.
    constexpr double kFarthestCell = 1 << 28;
    if (std::isnan(pixel)) return 0;
    return static_cast<int>(std::clamp(std::ceil(pixel / kGridSize), -kFarthestCell, kFarthestCell));
}

}  // namespace

GridPos GridPos::ofPixel(engine::Vec2 pixel) {
    return {cellAlong(pixel.x), cellAlong(pixel.y)};
}

}  // namespace config
