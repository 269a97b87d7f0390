// One picture within a texture. A frame is a plain value that keeps its texture alive; the default one is empty.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct SpriteFrame {
    TexturePtr texture;
    Rect source;    ///< In the texture's pixels, y downwards from its top left.
    Size size;      ///< In design units, with the transparent margins that packing trimmed away.
    Rect content;   ///< Where `source` lies within `size`, y-up.
    Insets insets;  ///< The borders that keep their size in a nine-slice, in design units.

    /// The part `source` of a texture, a pixel to a design unit. What lies outside the texture is transparent.
    static SpriteFrame cut(TexturePtr texture, const Rect& source);

    bool empty() const { return !texture || content.size.empty(); }
    /// The texture's pixels behind `part`, a rectangle within `content`.
    Rect sourceOf(const Rect& part) const;
};

}  // namespace engine
