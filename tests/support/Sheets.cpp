/*
 * Lays the frames side by side in one row and encodes the picture together with their rectangles.
 */
#include "support/Sheets.h"

#include "engine/render/Png.h"
#include "engine/sheet/SheetFile.h"

namespace support {

using namespace engine;

std::string plainSheet(const std::vector<PlainFrame>& frames) {
    SheetFile sheet;
    std::vector<Color> row;
    for (const PlainFrame& frame : frames) {
        // A column to spare on either side keeps filtering from mixing neighbours.
        const PixelRect rect{sheet.width + 1, 0, static_cast<int>(frame.size.width),
                             static_cast<int>(frame.size.height)};
        sheet.frames.push_back({.name = frame.name, .rect = rect, .sourceSize = frame.size, .insets = frame.insets});
        sheet.width += rect.width + 2;
        sheet.height = std::max(sheet.height, rect.height);
        // Only the new columns take this colour, spare ones included: widths 10 and 4 put the
        // frames at x 1 and 13 and make the row 12, then 18 wide.
        row.resize(static_cast<size_t>(sheet.width), frame.color);
    }

    Image image{sheet.width, sheet.height};
    for (int y = 0; y < sheet.height; ++y) image.pixels.insert(image.pixels.end(), row.begin(), row.end());
    sheet.picture = encodePng(image);
    return sheet.encode();
}

}  // namespace support
