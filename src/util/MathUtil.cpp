/*
 * Plain geometry on pixel points, plus conversions that leave the cell arithmetic to GridPos,
 * except for the fractional overload of changeToPixelPos, which does its own.
 */
#include "util/MathUtil.h"

namespace util::MathUtil {

using engine::Vec2;

namespace {

constexpr Vec2 kWeightsInFront{1, 1.5};
constexpr Vec2 kWeightsBehind{2, 2.5};
constexpr int kHalfGrid = kGridSize / 2;

Vec2 span(Vec2 a, Vec2 b) {
    return {std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

}  // namespace

float mathDistance(Vec2 a, Vec2 b) {
    return a.distance(b);
}

float mathCost(Vec2 a, Vec2 b) {
    return (a - b).lengthSquared();
}

float manhattan(Vec2 a, Vec2 b) {
    return span(a, b).dot({1, 1});
}

// Weighs each axis of the span and adds the two. A target 100 across and 40 up costs 100 + 60 =
// 160 in front, but 200 + 100 = 300 behind. An equal x counts as in front.
float mathDistance3(Vec2 target, Vec2 viewer, AnimDir facing) {
    const bool behind = facesLeft(facing) ? target.x > viewer.x : target.x < viewer.x;
    return span(target, viewer).dot(behind ? kWeightsBehind : kWeightsInFront);
}

float getAngleByPos(Vec2 from, Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

Vec2 along(Vec2 from, float radians, float distance) {
    return from + Vec2{std::cos(radians), std::sin(radians)} * distance;
}

Vec2 floored(Vec2 point) {
    return {std::floor(point.x), std::floor(point.y)};
}

bool distanceInGrid(Vec2 a, Vec2 b) {
    // Both sides are squared, which spares the root.
    return mathCost(a, b) <= kGridSize * kGridSize;
}

bool isSameGrid(Vec2 a, Vec2 b) {
    return changeToGridPos(a) == changeToGridPos(b);
}

GridPos changeToGridPos(Vec2 pixel) {
    return GridPos::ofPixel(pixel);
}

Vec2 changeToPixelPos(GridPos cell) {
    return cell.center();
}

Vec2 changeToPixelPos(double gx, double gy) {
    // A gx of 3.0 and one of 3.7 give the same x.
    return {std::floor(gx) * kGridSize - kHalfGrid, std::floor(gy * kGridSize - kHalfGrid)};
}

}  // namespace util::MathUtil
