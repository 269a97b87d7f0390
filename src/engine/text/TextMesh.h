// Draws a `TextLayout`. It keeps the quads from frame to frame, with glyphs rasterised at the size they have on the
// output and placed on its pixels.
#pragma once

#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

class DrawList;
class Texture;

class TextMesh {
public:
    /// The layout has changed.
    void invalidate() { _builtFor.reset(); }
    /// `transform` maps the layout's space to the design screen; `tint` multiplies every colour.
    void draw(DrawList& list, const TextLayout& layout, const Affine& transform, Color tint);

private:
    class Builder;

    struct Quad {
        const Texture* texture;
        Rect source;
        Rect rect;  ///< In pixels from the layout's top left corner.
        Color color;
    };
    struct Stamp {
        float scale;
        unsigned atlasGeneration;

        bool operator==(const Stamp&) const = default;
    };

    void chooseScale(float outputScale, float pixelsPerUnit);

    std::vector<Quad> _quads;
    std::optional<Stamp> _builtFor;
    float _scale = 0;  ///< Glyph pixels to a unit of the layout.
    float _lastOutputScale = 0;
};

}  // namespace engine
