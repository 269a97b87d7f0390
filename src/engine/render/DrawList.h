// What one frame draws, back to front: quads, gathered into batches that share a texture, a blend and a clip. It needs
// no display and keeps its memory from frame to frame.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Paint.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;  ///< Fractions of the texture, from its top left.
};

/// Which pixels a stencil lets through.
struct StencilRule {
    /// Those where the stencil's alpha, from 0 to 1, is above this. From 1 up, its whole rectangle counts.
    float alphaThreshold = 1;
    bool inverted = false;
};

/// Every `transform` maps to the design screen. A texture must outlive the frame it is drawn in. Whatever is
/// transparent or wholly outside the clip is dropped.
class DrawList {
public:
    /// Corners in output pixels, y downwards, with premultiplied colours. A triangle repeats its last corner.
    using Quad = std::array<Vertex, 4>;

    struct Command {
        enum class Kind { Quads, BeginStencil, BeginStencilled, EndStencil };

        Kind kind = Kind::Quads;
        const Texture* texture = nullptr;
        BlendFunc blend;
        bool grey = false;
        Rect clip;  ///< On the design screen.
        size_t firstQuad = 0;
        size_t quadCount = 0;
        StencilRule stencil;
    };

    /// Empties the list for a new frame.
    void reset(float pixelsPerUnit = 1);

    /// Output pixels to a design unit: the scale at which glyphs are sharp.
    float getPixelsPerUnit() const { return _pixelsPerUnit; }
    /// The nearest point of the design screen that lies on a corner of an output pixel.
    Vec2 snapToPixel(Vec2 point) const;
    /// Whether anything drawn in `rect` could show.
    bool isVisible(const Rect& rect, const Affine& transform) const { return _clip.intersects(transform.bounds(rect)); }

    /// Stretches `source`, in pixels from the texture's top left, over `rect`.
    void quad(const Texture& texture, const Rect& source, const Rect& rect, const Affine& transform,
              const Paint& paint = {});
    /// Stretches the frame, trimmed margins included, over `rect`.
    void frame(const SpriteFrame& frame, const Rect& rect, const Affine& transform, const Paint& paint = {});
    /// Stretches only what is inside `insets`. The borders shrink when `rect` is too small for them.
    void nineSlice(const SpriteFrame& frame, const Insets& insets, const Rect& rect, const Affine& transform,
                   const Paint& paint = {});
    void fill(const Rect& rect, const Affine& transform, Color color);
    void gradient(const Rect& rect, const Affine& transform, Color top, Color bottom);
    /// Three vertices to a triangle. Without a texture they are plain colour.
    void triangles(const Texture* texture, std::span<const Vertex> vertices, const Affine& transform,
                   const Paint& paint = {});

    /// Until the matching `popClip`, only what is inside the upright bounds of `rect` shows.
    void pushClip(const Rect& rect, const Affine& transform);
    void popClip();

    /// In this order: `beginStencil`, draw the stencil, `beginStencilled`, draw what shows through, `endStencil`.
    void beginStencil(StencilRule rule) { mark(Command::Kind::BeginStencil, rule); }
    void beginStencilled() { mark(Command::Kind::BeginStencilled); }
    void endStencil() { mark(Command::Kind::EndStencil); }

    std::span<const Command> getCommands() const { return _commands; }
    std::span<const Quad> getQuads() const { return _quads; }

private:
    Vec2 toOutput(Vec2 point) const {
        return {point.x * _pixelsPerUnit, (kDesignSize.height - point.y) * _pixelsPerUnit};
    }
    /// Null when the quad cannot show. Corners run anticlockwise from the bottom left.
    Quad* addRect(const Texture* texture, const Rect& rect, const Affine& transform, const Paint& paint);
    Quad& addQuad(const Texture* texture, const Paint& paint);
    void mark(Command::Kind kind, StencilRule rule = {});

    std::vector<Quad> _quads;
    std::vector<Command> _commands;
    std::vector<Rect> _outerClips;
    Rect _clip{{}, kDesignSize};
    float _pixelsPerUnit = 1;
};

}  // namespace engine
