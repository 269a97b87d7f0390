/*
 * Draws shapes through a Cairo context whose origin is the piece's foot and whose y axis points
 * up. A shape lays down a path, sets a colour or gradient as the source, then fills or strokes,
 * which also clears the path for the next shape. Shading by pixel goes round Cairo and writes to
 * the canvas that both share.
 */
#include "content/map/Brush.h"

namespace content {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

}  // namespace

Brush::Brush(Canvas& canvas, Vec2 foot, float scale)
    : _canvas(canvas), _foot(foot), _scale(scale), _context(contextOn(canvas)) {
    // The move comes before the scaling, so the foot stays in canvas pixels. With foot (100, 200)
    // and scale 2, the point (10, 30) lands on pixel (120, 140).
    cairo_translate(_context.get(), foot.x, foot.y);
    cairo_scale(_context.get(), scale, -scale);
    cairo_set_line_cap(_context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_context.get(), CAIRO_LINE_JOIN_ROUND);
}

void Brush::polygon(const std::vector<Vec2>& corners, Ink ink) {
    trace(corners);
    use(ink);
    cairo_fill(_context.get());
}

// The path stays open, so an outline must repeat its first point. Round caps reach half the width
// past each end.
void Brush::line(const std::vector<Vec2>& points, float width, Ink ink) {
    trace(points);
    use(ink);
    cairo_set_line_width(_context.get(), width);
    cairo_stroke(_context.get());
}

void Brush::box(Vec2 low, Vec2 high, Ink top, Ink bottom) {
    trace({low, {high.x, low.y}, high, {low.x, high.y}});
    fillGradient(cairo_pattern_create_linear(0, high.y, 0, low.y), {{0, top}, {1, bottom}});
}

void Brush::dab(Vec2 center, Vec2 radii, Ink ink, float radians) {
    cairo_t* const context = _context.get();
    cairo_save(context);
    cairo_translate(context, center.x, center.y);
    cairo_rotate(context, radians);
    cairo_scale(context, radii.x, radii.y);
    cairo_arc(context, 0, 0, 1, 0, kFullTurn);
    // Restoring drops the transform but keeps the path, which is already an ellipse. Radii must
    // not be zero, as Cairo rejects such a scale and then stops drawing on the context.
    cairo_restore(context);
    use(ink);
    cairo_fill(context);
}

void Brush::glow(Vec2 center, Vec2 radii, Ink ink) {
    cairo_t* const context = _context.get();
    cairo_save(context);
    cairo_translate(context, center.x, center.y);
    cairo_scale(context, radii.x, radii.y);
    cairo_arc(context, 0, 0, 1, 0, kFullTurn);
    const auto faded = [&](float share) { return Ink(ink.color, ink.alpha * share); };
    // Filled before the restore: the gradient is set on a unit circle and needs the same stretch
    // as the path.
    fillGradient(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1),
                 {{0, ink}, {0.4, faded(0.8f)}, {0.8, faded(0.17f)}, {1, faded(0)}});
    cairo_restore(context);
}

void Brush::leaf(Vec2 from, Vec2 to, float width, Ink ink) {
    // Half the width, at a right angle to the leaf. From (0, 0) to (0, 10) with width 4 this is
    // (-2, 0), so the leaf is widest, from -2 to 2, at height 2.5.
    const Vec2 side = Vec2{from.y - to.y, to.x - from.x}.normalized() * (width / 2);
    const Vec2 near = lerp(from, to, 0.25f), far = lerp(from, to, 0.6f);
    polygon({from, near + side, far + side * 0.8f, to, far - side * 0.8f, near - side}, ink);
}

void Brush::limb(Vec2 from, Vec2 bend, Vec2 to, float fromWidth, float toWidth, const Shades& shades) {
    struct Coat {
        float width, shift, light;
    };
    constexpr int kPieces = 10;
    // Each coat is narrower, lighter and further left, yet stays on the first. At width 10 they
    // cover -5 to 5, -4.5 to 2.5 and -3.7 to -0.7.
    for (const Coat coat : {Coat{1, 0, 0.1f}, {0.7f, -0.1f, 0.42f}, {0.3f, -0.22f, 0.75f}}) {
        for (int piece = 0; piece < kPieces; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            const float width = std::lerp(fromWidth, toWidth, t);
            const Vec2 shift{coat.shift * width, 0};
            line({curve(from, bend, to, t) + shift, curve(from, bend, to, t + 1.f / kPieces) + shift},
                 width * coat.width, shades(coat.light));
        }
    }
}

void Brush::shade(const std::function<Ink(Vec2)>& shader) {
    // Cairo must finish its pending drawing before the pixels are written directly, and be told of
    // the change afterwards.
    cairo_surface_flush(cairo_get_target(_context.get()));
    for (int y = 0; y < _canvas.height(); ++y) {
        for (int x = 0; uint32_t & pixel : _canvas.row(y)) {
            // Undoes the constructor's transform: with foot (100, 200) and scale 2, pixel (120,
            // 140) gives (10, 30). The result replaces the pixel and is not blended with it.
            const Ink ink = shader(Vec2{static_cast<float>(x++) - _foot.x, _foot.y - static_cast<float>(y)} / _scale);
            pixel = ink.color.toPixel(ink.alpha);
        }
    }
    cairo_surface_mark_dirty(cairo_get_target(_context.get()));
}

void Brush::trace(const std::vector<Vec2>& points) {
    // With no current point, the first cairo_line_to acts as a move. This relies on the previous
    // shape having cleared its path.
    for (const Vec2 point : points) cairo_line_to(_context.get(), point.x, point.y);
}

void Brush::use(Ink ink) {
    cairo_set_source_rgba(_context.get(), ink.color.r, ink.color.g, ink.color.b, ink.alpha);
}

void Brush::fillGradient(cairo_pattern_t* gradient, std::initializer_list<std::pair<double, Ink>> stops) {
    for (const auto& [place, ink] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient, place, ink.color.r, ink.color.g, ink.color.b, ink.alpha);
    }
    cairo_set_source(_context.get(), gradient);
    // Takes over the caller's reference. The context holds its own since cairo_set_source, so the
    // pattern lives until the fill is done.
    cairo_pattern_destroy(gradient);
    cairo_fill(_context.get());
}

}  // namespace content
