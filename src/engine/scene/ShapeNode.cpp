/*
 * Turns each shape into coloured triangles when it is added, and draws them all in one call. They
 * pile up in the order of the calls and stay from frame to frame until cleared. Lines, fills and
 * outline edges all go through addFan.
 */
#include "engine/scene/ShapeNode.h"

namespace engine {

namespace {

constexpr size_t kCircleCorners = 48;
/// Keeps the point of a very sharp corner from running away.
constexpr float kBluntestMitre = 0.1f;

// The left-hand side of the direction: from (0, 0) to (10, 0) gives (0, 1).
Vec2 normalOf(Vec2 from, Vec2 to) {
    const Vec2 along = (to - from).normalized();
    return {-along.y, along.x};
}

/// From corner `i` to where the edges of an outline of half-width 1 meet.
Vec2 mitreAt(std::span<const Vec2> corners, size_t i) {
    const size_t count = corners.size();
    const Vec2 before = normalOf(corners[(i + count - 1) % count], corners[i]);
    const Vec2 after = normalOf(corners[i], corners[(i + 1) % count]);
    // For a right angle with normals (0, 1) and (-1, 0) the dot product is 0 and the result (-1,
    // 1), one unit from both edges. The divisor nears 0 as the edges double back, hence the floor.
    return (before + after) / std::max(1 + before.dot(after), kBluntestMitre);
}

}  // namespace

void ShapeNode::drawLine(Vec2 from, Vec2 to, Color color, float width) {
    const Vec2 side = normalOf(from, to) * (width / 2);
    addFan(std::array{from - side, to - side, to + side, from + side}, color);
}

void ShapeNode::drawRect(const Rect& rect, const ShapeStyle& style) {
    const Vec2 far{rect.maxX(), rect.maxY()};
    drawPolygon(std::array{rect.origin, Vec2{far.x, rect.minY()}, far, Vec2{rect.minX(), far.y}}, style);
}

void ShapeNode::drawCircle(Vec2 center, float radius, const ShapeStyle& style) {
    std::array<Vec2, kCircleCorners> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Steps of 7.5 degrees, anticlockwise from the right.
        const float angle = toRadians(360.f * static_cast<float>(i) / kCircleCorners);
        corners[i] = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
    drawPolygon(corners, style);
}

void ShapeNode::drawPolygon(std::span<const Vec2> corners, const ShapeStyle& style) {
    addFan(corners, style.fill);
    for (size_t i = 0; i < corners.size(); ++i) {
        const size_t next = (i + 1) % corners.size();
        const Vec2 here = mitreAt(corners, i) * (style.outlineWidth / 2);
        const Vec2 there = mitreAt(corners, next) * (style.outlineWidth / 2);
        // Neighbouring edges share their mitre points, so the quads meet at the corners without
        // gaps.
        addFan(std::array{corners[i] - here, corners[next] - there, corners[next] + there, corners[i] + here},
               style.outline);
    }
}

void ShapeNode::addFan(std::span<const Vec2> corners, Color color) {
    if (color.a == 0) return;
    // A fan around the first corner: four corners give two triangles, and fewer than three give
    // none.
    for (size_t i = 2; i < corners.size(); ++i) {
        for (Vec2 corner : {corners[0], corners[i - 1], corners[i]}) _triangles.push_back({corner, color});
    }
}

void ShapeNode::draw(DrawList& list, const DrawState& state) {
    list.triangles(nullptr, _triangles, state.transform, {state.color});
}

}  // namespace engine
