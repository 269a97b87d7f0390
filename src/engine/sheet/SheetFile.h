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

/// A sheet in pages, each a sheet file of its own, so that a page can be read and decoded without the others. The file
/// is the text "CSPRITES1", a line with the index as JSON (each page's length in bytes and the names of its frames),
/// and then the pages one after the other.
struct SheetBook {
    struct Page {
        size_t offset = 0;  ///< From the start of the file.
        size_t length = 0;
        std::vector<std::string> frames;
    };

    std::vector<SheetFile> pages;

    std::string encode() const;
    static bool isBook(std::string_view bytes);
    /// Where the pages lie, from the index alone: `bytes` may end after it. Throws when the bytes are no book, the
    /// index is cut short, or it names a frame twice.
    static std::vector<Page> index(std::string_view bytes);
    /// Every page of a book, or a sheet as a book of one page. Throws as `index` and `SheetFile::decode` do.
    static SheetBook decode(std::string_view bytes);
};

}  // namespace engine
