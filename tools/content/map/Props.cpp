/*
 * Finds scenery by name and paints it into tightly cropped pictures. A kind's paint function draws
 * around the foot on a roomy blank canvas; trimmed then cuts away the empty border and moves the
 * foot along, so that it still marks the same spot. Shadows take the same path but use no dice.
 */
#include "content/map/Props.h"

#include "engine/base/Error.h"

namespace content {

namespace {

// Variant 7 is painted at 1 - 0.385 = 0.615 of full size. From variant 19 on the scale would be
// negative.
constexpr float kShrinkPerVariant = 0.055f;
/// Room for what strays beyond a kind's size, such as the outermost leaves.
constexpr float kOverhang = 50;

PropPicture blank(float halfWidth, float above, float below) {
    return {Canvas(static_cast<int>(2 * halfWidth), static_cast<int>(above + below)), {halfWidth, above}};
}

PropPicture trimmed(const PropPicture& picture) {
    const PixelRect ink = picture.canvas.inkBounds();
    return {picture.canvas.crop(ink), picture.foot - Vec2{ink.x, ink.y}};
}

}  // namespace

const PropKind& PropKind::named(std::string_view name) {
    for (const auto kinds : {plantKinds(), rockKinds(), buildingKinds()}) {
        if (const auto found = std::ranges::find(kinds, name, &PropKind::name); found != kinds.end()) return *found;
    }
    engine::fail("there is no scenery called \"{}\"", name);
}

PropPicture PropPicture::paint(const PropKind& kind, int variant, const Theme& theme) {
    PropPicture picture = blank(kind.size.width / 2 + kOverhang, kind.size.height + kOverhang, kind.depth);
    Brush brush(picture.canvas, picture.foot, 1 - kShrinkPerVariant * static_cast<float>(variant));
    // Seeded from variant and name alone, so repeated runs roll the same dice. The name must not
    // be empty.
    Dice dice(static_cast<uint32_t>(variant * 131 + kind.name.front() + kind.name.back()));
    kind.paint({brush, theme, dice});
    return trimmed(picture);
}

PropPicture PropPicture::paintShadow(const PropKind& kind, const Theme& theme) {
    const float radius = kind.shadow;
    // Twice the radius to each side, as the shifted glow reaches 0.35 + 1.3 = 1.65 radii to the
    // right.
    PropPicture picture = blank(2 * radius, radius, radius);
    Brush brush(picture.canvas, picture.foot);
    const Rgb shade = theme.grass(0) * 0.5f;
    // The sun stands to the upper left.
    brush.glow({radius * 0.35f, 0}, {radius * 1.3f, radius * 0.58f}, {shade, 0.52f});
    brush.glow({0, 0}, {radius * 0.6f, radius * 0.2f}, {shade, 0.3f});
    return trimmed(picture);
}

}  // namespace content
