/*
 * Works in two passes. The first arranges the matching frames in rows and gathers their labels as
 * SVG, which also yields the size of the page. The second creates the canvas, draws the opaque
 * backdrop with the labels and then lays the frames over it, so that order must stay.
 */
#include "content/draw/ContactSheet.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "content/draw/Lettering.h"

namespace content {
namespace {

using engine::Affine;
using engine::Vec2;

constexpr float kPageWidth = 1600;
constexpr float kGap = 14;
constexpr float kLabelSize = 13;
constexpr float kLabelHeight = 34;

struct Placed {
    // Both pointers lead into the caller's book and are used only during the call.
    const engine::SheetFile* page;
    const engine::SheetFrame* frame;
    Vec2 corner;  ///< The top-left corner of the whole frame.
};

}  // namespace

Canvas drawContactSheet(const engine::SheetBook& book, std::string_view filter, float zoom) {
    std::vector<Placed> placed;
    std::string backdrop = R"(<rect width="100%" height="100%" fill="#27383d"/>)";
    Vec2 next{kGap, kGap};
    Vec2 extent = next;
    for (const engine::SheetFile& sheet : book.pages) {
        for (const auto& frame : sheet.frames) {
            if (frame.name.find(filter) == std::string::npos) continue;
            const std::string label =
                fmt::format("{}\n{} x {}", frame.name, frame.sourceSize.width, frame.sourceSize.height);
            const engine::Size size = frame.sourceSize * zoom;
            const float width = std::ceil(std::max(size.width, static_cast<float>(textWidth(label, kLabelSize))));
            // A row's first frame never wraps, even if it is wider than the page. Otherwise a
            // frame 120 wide at x = 1500 would reach 1620, so it starts a new row below everything
            // placed so far.
            if (next.x > kGap && next.x + width > kPageWidth) next = {kGap, extent.y};

            placed.push_back({&sheet, &frame, next + Vec2(std::floor((width - size.width) / 2), kLabelHeight)});
            backdrop += fmt::format(R"(<path d="{}" fill="#b9c8c8"/>)",
                                    textPath(label, kLabelSize, next + Vec2(width, kLabelHeight) / 2, width));
            next.x += width + kGap;
            extent = {std::max(extent.x, next.x),
                      std::max(extent.y, next.y + kLabelHeight + std::ceil(size.height) + kGap)};
        }
    }

    Canvas page(static_cast<int>(extent.x), static_cast<int>(extent.y));
    page.drawSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg">{}</svg>)", backdrop));
    std::map<const engine::SheetFile*, Canvas> pictures;
    for (const auto& [sheet, frame, corner] : placed) {
        auto picture = pictures.find(sheet);
        // Each sheet's picture is decoded once, however many of its frames are shown.
        if (picture == pictures.end()) picture = pictures.emplace(sheet, Canvas::decode(sheet->picture)).first;
        const float scale = zoom / sheet->density;
        // A frame's offset is measured from the bottom, while the page counts downward. With a
        // source height of 100, an offset of 10 and a rect 120 pixels high at density 2, the top
        // lies at 100 - 10 - 60 = 30 units.
        const float top = frame->sourceSize.height - frame->offset.y - frame->rect.height / sheet->density;
        page.draw(picture->second.crop(frame->rect),
                  Affine::translation(corner + Vec2(frame->offset.x, top) * zoom) * Affine::scaling({scale, scale}));
    }
    return page;
}

}  // namespace content
