// Paints one piece of scenery on a canvas, in pixels from the piece's foot, y-up like the map.
#pragma once

#include <functional>
#include <vector>

#include "content/draw/Cairo.h"
#include "content/map/Theme.h"

namespace content {

struct Ink {
    Rgb color;
    float alpha = 1;

    constexpr Ink(Rgb rgb, float opacity = 1) : color(rgb), alpha(opacity) {}
    constexpr Ink(uint32_t hex, float opacity = 1) : color(hex), alpha(opacity) {}
};

/// Turned anticlockwise from pointing right.
inline Vec2 heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// A point of the curve that leaves `from` and reaches `to` drawn towards `bend`.
inline Vec2 curve(Vec2 from, Vec2 bend, Vec2 to, float t) {
    return lerp(lerp(from, bend, t), lerp(bend, to, t), t);
}

class Brush {
public:
    /// `foot` is counted from the canvas's top-left corner.
    Brush(Canvas& canvas, Vec2 foot, float scale = 1);

    void polygon(const std::vector<Vec2>& corners, Ink ink);
    void line(const std::vector<Vec2>& points, float width, Ink ink);
    /// A rectangle between two corners, shaded from its top to its bottom.
    void box(Vec2 low, Vec2 high, Ink top, Ink bottom);
    void dab(Vec2 center, Vec2 radii, Ink ink, float radians = 0);
    /// Fades out towards its rim.
    void glow(Vec2 center, Vec2 radii, Ink ink);
    /// Pointed at both ends.
    void leaf(Vec2 from, Vec2 to, float width, Ink ink);
    /// A round, tapering trunk, branch or post, lit from the left.
    void limb(Vec2 from, Vec2 bend, Vec2 to, float fromWidth, float toWidth, const Shades& shades);
    /// Sets every pixel of the canvas to the ink that `shader` gives for its place.
    void shade(const std::function<Ink(Vec2)>& shader);

private:
    void trace(const std::vector<Vec2>& points);
    void use(Ink ink);
    void fillGradient(cairo_pattern_t* gradient, std::initializer_list<std::pair<double, Ink>> stops);

    Canvas& _canvas;
    Vec2 _foot;
    float _scale;
    Owned<cairo_t> _context;
};

}  // namespace content
