// The ".csprite" format: one picture with named frames. The file is the text "CSPRITE1", a line with the index as
// JSON, and then the picture as PNG or JPEG, so the index can be read without decoding a pixel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// A rectangle of whole pixels, counted from the top-left corner as in picture files.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

struct SheetFrame {
    std::string name;
    /// What is left of the frame in the picture once its transparent margins are cut. Empty for a blank frame.
    PixelRect rect;
    /// From the bottom-left corner of the whole frame to that of `rect`, in design units, y-up.
    Vec2 offset;
    /// The whole frame, in design units.
    Size sourceSize;
    /// The nine-slice borders in design units, all zero when there are none. A frame that has them is never trimmed.
    Insets insets;

    bool operator==(const SheetFrame&) const = default;
};

struct SheetFile {
    static constexpr int kMaxPictureSide = 8192;

    int width = 0;  ///< Of the picture, in pixels.
    int height = 0;
    float density = 1;  ///< Pixels per design unit.
    std::vector<SheetFrame> frames;
    std::string picture;  ///< PNG (straight alpha) or JPEG bytes.

    bool operator==(const SheetFile&) const = default;

    std::string encode() const;
    /// Throws when the bytes are no sheet, are cut short, or place a frame outside the picture. Whether the picture
    /// decodes, and to the size given here, is for the caller to find out.
    static SheetFile decode(std::string_view bytes);
};

}  // namespace engine
