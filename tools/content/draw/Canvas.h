// A picture in memory that SVG and other canvases are drawn on. Coordinates are pixels from the top-left corner.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/sheet/SheetFile.h"

namespace content {

using engine::PixelRect;

enum class PictureFormat { Png, Jpeg };

class Canvas {
public:
    Canvas() = default;
    /// Starts transparent.
    Canvas(int width, int height);
    /// From PNG or JPEG bytes.
    static Canvas decode(std::string_view bytes);

    bool operator==(const Canvas&) const = default;
    int width() const { return _width; }
    int height() const { return _height; }
    /// Premultiplied 0xAARRGGBB, as Cairo has them.
    std::span<uint32_t> row(int y) { return std::span(_pixels).subspan(offsetOf(y), _width); }
    std::span<const uint32_t> row(int y) const { return std::span(_pixels).subspan(offsetOf(y), _width); }
    engine::Color at(int x, int y) const;

    /// Stretches a whole SVG document over the canvas. Throws when it is malformed.
    void drawSvg(std::string_view document);
    /// Blends `source` over this canvas; `placement` maps its pixels to ours.
    void draw(const Canvas& source, const engine::Affine& placement = {}, float opacity = 1);

    /// Whatever part of `area` lies outside repeats the nearest edge pixel.
    Canvas crop(PixelRect area) const;
    /// The smallest rectangle around everything that is not transparent; empty for a blank canvas.
    PixelRect inkBounds() const;
    std::string encode(PictureFormat format) const;

private:
    size_t offsetOf(int y) const { return static_cast<size_t>(y) * static_cast<size_t>(_width); }

    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
};

}  // namespace content
