/*
 * Turns drawing calls into quads in output pixels and groups neighbouring ones into commands.
 * Rectangles go through `addRect`, which drops what cannot show and places the corners, and then
 * `addQuad`, which extends the last command or opens another; triangles go to `addQuad` directly.
 * The current clip decides what is dropped and is copied into each command. `reset` has to come
 * before a new frame's drawing, since it also sets the scale that corners are placed with.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {

/// SDL refuses a whole batch for one coordinate that rounding has pushed past the texture's edge.
float withinTexture(float fraction) {
    return std::min(std::max(fraction, 0.f), 1.f);
}

/// One of the three bands of a nine-slice along one axis: a span of the frame and the span it is stretched over.
struct Band {
    float from = 0;
    float length = 0;
    float target = 0;
    float targetLength = 0;

    /// The part of the band between `low` and `high`, where the trimmed frame has pixels.
    Band within(float low, float high) const {
        // The target is cut in proportion. A band of 30 from 0, stretched over 60 at 100, with
        // pixels only from 10 on, keeps 20 from 10 and covers 40 at 120.
        const float start = std::max(from, low);
        const float kept = std::min(from + length, high) - start;
        // This also catches a band of no length, which would otherwise divide by zero below.
        if (kept <= 0) return {};
        const float stretch = targetLength / length;
        return {start, kept, target + (start - from) * stretch, kept * stretch};
    }
};

// Only the target spans of the borders shrink, both by the same factor. Insets of 30 and 10 on a
// target of 20 are halved to 15 and 5, which leaves nothing for the middle.
std::array<Band, 3> slice(float length, float lowInset, float highInset, float target, float targetLength) {
    const float borders = lowInset + highInset;
    const float shrink = borders > targetLength ? targetLength / borders : 1;
    const float low = lowInset * shrink;
    const float high = highInset * shrink;
    return {{{0, lowInset, target, low},
             {lowInset, length - borders, target + low, targetLength - low - high},
             {length - highInset, highInset, target + targetLength - high, high}}};
}

}  // namespace

void DrawList::reset(float pixelsPerUnit) {
    _quads.clear();
    _commands.clear();
    _outerClips.clear();
    _clip = {{}, kDesignSize};
    _pixelsPerUnit = pixelsPerUnit;
}

Vec2 DrawList::snapToPixel(Vec2 point) const {
    // The rounding happens in output pixels and is then undone: at 2 pixels to a unit, x = 10.3
    // becomes 20.6, rounds to 21 and returns as 10.5.
    const Vec2 pixel = toOutput(point);
    return {std::round(pixel.x) / _pixelsPerUnit, kDesignSize.height - std::round(pixel.y) / _pixelsPerUnit};
}

void DrawList::quad(const Texture& texture, const Rect& source, const Rect& rect, const Affine& transform,
                    const Paint& paint) {
    Quad* quad = addRect(&texture, rect, transform, paint);
    if (!quad) return;
    const Size size = texture.getSize();
    // `source` counts y downwards while the corners start at the bottom left, so the first two
    // corners take `bottom`.
    const float left = withinTexture(source.minX() / size.width);
    const float right = withinTexture(source.maxX() / size.width);
    const float top = withinTexture(source.minY() / size.height);
    const float bottom = withinTexture(source.maxY() / size.height);
    (*quad)[0].uv = {left, bottom};
    (*quad)[1].uv = {right, bottom};
    (*quad)[2].uv = {right, top};
    (*quad)[3].uv = {left, top};
}

void DrawList::frame(const SpriteFrame& frame, const Rect& rect, const Affine& transform, const Paint& paint) {
    if (frame.empty()) return;
    // Maps frame units to `rect`. Only `content` is drawn, so trimmed margins stay blank but keep
    // their share: when a frame 100 wide fills 200, content that starts at 10 lands 20 from the
    // edge.
    const Affine stretch{.a = rect.size.width / frame.size.width,
                         .d = rect.size.height / frame.size.height,
                         .tx = rect.origin.x,
                         .ty = rect.origin.y};
    quad(*frame.texture, frame.source, frame.content, transform * stretch, paint);
}

void DrawList::nineSlice(const SpriteFrame& frame, const Insets& insets, const Rect& rect, const Affine& transform,
                         const Paint& paint) {
    if (frame.empty() || rect.size.empty() || !isVisible(rect, transform)) return;
    const auto columns = slice(frame.size.width, insets.left, insets.right, rect.minX(), rect.size.width);
    // The bottom inset is the low one, because y grows upwards in the frame and on the design
    // screen.
    const auto rows = slice(frame.size.height, insets.bottom, insets.top, rect.minY(), rect.size.height);
    for (const Band& row : rows) {
        // A band without pixels comes back with no length, and `addRect` turns empty rectangles
        // away.
        const Band y = row.within(frame.content.minY(), frame.content.maxY());
        for (const Band& column : columns) {
            const Band x = column.within(frame.content.minX(), frame.content.maxX());
            quad(*frame.texture, frame.sourceOf({{x.from, y.from}, {x.length, y.length}}),
                 {{x.target, y.target}, {x.targetLength, y.targetLength}}, transform, paint);
        }
    }
}

void DrawList::fill(const Rect& rect, const Affine& transform, Color color) {
    addRect(nullptr, rect, transform, {color});
}

void DrawList::gradient(const Rect& rect, const Affine& transform, Color top, Color bottom) {
    Quad* quad = addRect(nullptr, rect, transform, {});
    if (!quad) return;
    (*quad)[0].color = (*quad)[1].color = premultiplied(bottom);
    (*quad)[2].color = (*quad)[3].color = premultiplied(top);
}

void DrawList::triangles(const Texture* texture, std::span<const Vertex> vertices, const Affine& transform,
                         const Paint& paint) {
    if (paint.color.a == 0 || _clip.size.empty()) return;
    const auto place = [&](const Vertex& vertex) {
        return Vertex{toOutput(transform * vertex.position),
                      premultiplied(vertex.color * paint.color),
                      {withinTexture(vertex.uv.x), withinTexture(vertex.uv.y)}};
    };
    // One or two vertices left over at the end are ignored: seven make two triangles.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        const Vertex last = place(vertices[2]);
        addQuad(texture, paint) = {place(vertices[0]), place(vertices[1]), last, last};
    }
}

void DrawList::pushClip(const Rect& rect, const Affine& transform) {
    _outerClips.push_back(_clip);
    // A nested clip can only narrow the outer one: 50 to 150 inside 0 to 100 leaves 50 to 100.
    _clip = _clip.intersection(transform.bounds(rect));
}

void DrawList::popClip() {
    if (_outerClips.empty()) return;
    _clip = _outerClips.back();
    _outerClips.pop_back();
}

// The pointer is good only until the next quad is added, which may move the storage of `_quads`.
DrawList::Quad* DrawList::addRect(const Texture* texture, const Rect& rect, const Affine& transform,
                                  const Paint& paint) {
    if (paint.color.a == 0 || rect.size.empty() || _clip.size.empty() || !isVisible(rect, transform)) return nullptr;
    const Color color = premultiplied(paint.color);
    // Each corner is worked out from its own coordinates, so that neighbouring quads meet without a seam.
    Quad& quad = addQuad(texture, paint);
    quad[0] = {toOutput(transform * Vec2{rect.minX(), rect.minY()}), color};
    quad[1] = {toOutput(transform * Vec2{rect.maxX(), rect.minY()}), color};
    quad[2] = {toOutput(transform * Vec2{rect.maxX(), rect.maxY()}), color};
    quad[3] = {toOutput(transform * Vec2{rect.minX(), rect.maxY()}), color};
    return &quad;
}

// Only the last command may be extended, since joining an earlier one would break the back to
// front order. Quads with textures A, A, B, A make three commands, of 2, 1 and 1 quads. The
// reference lasts until the next quad is added.
DrawList::Quad& DrawList::addQuad(const Texture* texture, const Paint& paint) {
    const auto continues = [&](const Command& last) {
        return last.kind == Command::Kind::Quads && last.texture == texture && last.blend == paint.blend &&
               last.grey == paint.grey && last.clip == _clip;
    };
    if (_commands.empty() || !continues(_commands.back())) {
        // `firstQuad` is the index of the quad about to be added, so the command must be opened
        // before `emplace_back`.
        _commands.push_back(
            {.texture = texture, .blend = paint.blend, .grey = paint.grey, .clip = _clip, .firstQuad = _quads.size()});
    }
    ++_commands.back().quadCount;
    return _quads.emplace_back();
}

// A marker holds no quads, and its kind keeps later quads from joining a batch opened before it.
void DrawList::mark(Command::Kind kind, StencilRule rule) {
    _commands.push_back({.kind = kind, .clip = _clip, .stencil = rule});
}

}  // namespace engine
