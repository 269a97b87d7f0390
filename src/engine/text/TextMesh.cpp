/*
 * Turns a layout into textured quads in glyph pixels and sends them to the draw list. `draw`
 * settles on a scale, and `Builder` remakes the quads only when that scale, the atlas generation
 * or the layout has changed; otherwise the kept ones are drawn again under the current transform
 * and tint. The quads therefore store untinted colours. The generation matters because they point
 * at atlas pages, which are gone once the atlas starts again.
 */
#include "engine/text/TextMesh.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreak.h"

namespace engine {

namespace {

constexpr float kMinScale = 0.25f;
constexpr float kMaxGlyphPixels = 400;
constexpr float kMaxEffectPixels = 32;
/// Sizes, and the pen positions of letters, are rounded to this fraction of a pixel, so that glyphs are shared.
constexpr float kSubpixels = 4;

// In ems.
constexpr float kGlowSpread = 0.06f;
constexpr float kGlowBlur = 0.18f;
constexpr float kRuleThickness = 0.055f;
constexpr float kUnderlineHeight = -0.2f;
constexpr float kStrikeHeight = 0.33f;

// 13.3 becomes round(53.2) / 4 = 13.25.
float toSubpixels(float pixels) {
    return std::round(pixels * kSubpixels) / kSubpixels;
}

}  // namespace

/// Lays the quads down a layer at a time, so that no glyph's outline covers its neighbour.
class TextMesh::Builder {
public:
    Builder(const TextLayout& layout, float scale, std::vector<Quad>& quads)
        : _layout(layout), _scale(scale), _quads(quads) {}

    void build() {
        _quads.clear();
        for (const Layer layer : {Layer::Shadow, Layer::Glow, Layer::Outline, Layer::Fill}) {
            const auto runs = _layout.getRuns();
            const auto items = _layout.getItems();
            for (size_t i = 0; i < runs.size(); ++i) {
                const auto ink = runs[i].isBox ? std::nullopt : inkOf(runs[i].style, layer);
                if (!ink) continue;
                const size_t end = i + 1 < runs.size() ? runs[i + 1].firstItem : items.size();
                addRun(items.subspan(runs[i].firstItem, end - runs[i].firstItem), runs[i].style, *ink);
            }
        }
    }

private:
    enum class Layer { Shadow, Glow, Outline, Fill };
    struct Ink {
        Color color;
        float spread = 0;
        float blur = 0;
        Vec2 offset;
    };

    // Shadow and glow start from the outline's size, so that they reach around the outlined letter
    // and not just its fill.
    static std::optional<Ink> inkOf(const TextStyle& style, Layer layer) {
        const float outline = style.outline ? style.outline->size : 0;
        if (layer == Layer::Fill) return Ink{style.color};
        if (layer == Layer::Outline && outline > 0) return Ink{style.outline->color, outline};
        if (layer == Layer::Glow && style.glow) {
            return Ink{*style.glow, outline + style.fontSize * kGlowSpread, style.fontSize * kGlowBlur};
        }
        if (layer == Layer::Shadow && style.shadow) {
            return Ink{style.shadow->color, outline, style.shadow->blurRadius, style.shadow->offset};
        }
        return std::nullopt;
    }

    float effectPixels(float length) const { return std::clamp(length * _scale, 0.f, kMaxEffectPixels); }

    void addRun(std::span<const TextLayout::Item> items, const TextStyle& style, const Ink& ink) {
        GlyphForm form{.size = toSubpixels(style.fontSize * _scale),
                       .outline = toSubpixels(effectPixels(ink.spread)),
                       .blur = static_cast<int>(std::lround(effectPixels(ink.blur))),
                       .bold = style.bold,
                       .italic = style.italic};
        const Vec2 offset{std::round(ink.offset.x * _scale), std::round(ink.offset.y * _scale)};
        for (const TextLayout::Item& item : items) {
            // Newlines and invisible characters have no advance and are skipped before they can
            // take room in the atlas.
            if (item.advance <= 0) continue;
            // Ideographs are sharpest on whole pixels; letters need finer places for their spacing to look even.
            const float x = isWide(item.character) ? std::round(item.pen.x * _scale) : toSubpixels(item.pen.x * _scale);
            // The fraction goes into the glyph's form and the whole part into the pen: 12.25 gives
            // a shift of 0.25 and a pen at 12. `floor` keeps the shift from being negative left of
            // the origin.
            form.shift = x - std::floor(x);
            const Vec2 pen = Vec2{std::floor(x), std::round(item.pen.y * _scale)} + offset;
            const auto glyph = _atlas.get(*style.font, item.character, form);
            add(glyph, {pen + glyph.offset, glyph.source.size}, ink.color);
            // Underline and strikethrough are plain rectangles without blur or spread, so only the
            // fill and a sharp shadow of text without an outline get them.
            if (ink.blur > 0 || ink.spread > 0) continue;
            if (style.underline) addRule(item, offset, form.size, kUnderlineHeight, ink.color);
            if (style.strikethrough) addRule(item, offset, form.size, kStrikeHeight, ink.color);
        }
    }

    void addRule(const TextLayout::Item& item, Vec2 offset, float emPixels, float height, Color color) {
        // Both ends are rounded from layout positions, so one item's rule ends on the pixel where
        // its neighbour's begins, without gaps.
        const float left = std::round(item.pen.x * _scale);
        const float right = std::round((item.pen.x + item.advance) * _scale);
        const float bottom = std::round(item.pen.y * _scale) + std::round(emPixels * height);
        const float thickness = std::max(std::round(emPixels * kRuleThickness), 1.f);
        add(_atlas.getSolid(), {Vec2{left, bottom} + offset, {right - left, thickness}}, color);
    }

    void add(const GlyphAtlas::Glyph& glyph, const Rect& rect, Color color) {
        if (glyph.texture) _quads.push_back({glyph.texture, glyph.source, rect, color});
    }

    const TextLayout& _layout;
    float _scale;
    std::vector<Quad>& _quads;
    GlyphAtlas& _atlas = Fonts::instance->getAtlas();
};

// Compares the output scale with that of the previous draw. Going from 1 to 1.5, the first draw
// keeps 1 and the second, seeing 1.5 again, takes it. On the very first draw `_scale` is still 0,
// and the glyphs are made as for a node scale of 1.
void TextMesh::chooseScale(float outputScale, float pixelsPerUnit) {
    // While a node grows or shrinks its glyphs are stretched; they are made anew only once its scale has come to rest.
    if (outputScale == std::exchange(_lastOutputScale, outputScale)) {
        _scale = std::max(outputScale, kMinScale);
    } else if (_scale == 0) {
        _scale = pixelsPerUnit;
    }
}

void TextMesh::draw(DrawList& list, const TextLayout& layout, const Affine& transform, Color tint) {
    if (layout.getItems().empty() || tint.a == 0) return;
    // The root of the determinant is not affected by turning or mirroring. Scaling by 2 and 2
    // gives 2, and so does 4 and 1.
    const float nodeScale = std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
    // A node flattened to no area draws nothing, and `chooseScale` does not see it.
    if (!std::isnormal(nodeScale)) return;
    // A turning node's scale wavers in its last digits.
    constexpr float kScaleSteps = 4000;
    const float pixelsPerUnit = list.getPixelsPerUnit();
    chooseScale(pixelsPerUnit * (std::round(nodeScale * kScaleSteps) / kScaleSteps), pixelsPerUnit);

    float scale = _scale;
    // The largest run limits the whole text: at font size 512 the scale is at most 400 / 512,
    // about 0.78.
    for (const TextLayout::Run& run : layout.getRuns()) scale = std::min(scale, kMaxGlyphPixels / run.style.fontSize);
    const Stamp stamp{scale, Fonts::instance->getAtlas().getGeneration()};
    if (_builtFor != stamp) Builder(layout, scale, _quads).build();
    _builtFor = stamp;

    // The quads are in glyph pixels, so they are first divided by the scale to return to layout
    // units.
    Affine toScreen = transform * Affine::scaling({1 / scale, 1 / scale});
    const Vec2 origin = list.snapToPixel({toScreen.tx, toScreen.ty});
    toScreen.tx = origin.x;
    toScreen.ty = origin.y;
    for (const Quad& quad : _quads) list.quad(*quad.texture, quad.source, quad.rect, toScreen, {quad.color * tint});
}

}  // namespace engine
