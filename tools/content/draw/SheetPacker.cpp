#include "content/draw/SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/Error.h"

namespace content {
namespace {

using engine::SheetFile;

/// Around each frame its edge pixels are repeated, so that smoothing never picks up a neighbour.
constexpr int kGutter = 2;

/// A distinct picture with its gutter, and where that lies in the sheet.
struct Piece {
    Canvas canvas;
    int x = 0;
    int y = 0;
};

/// The frame's ink, its edges moved out to whole design units: a display that shows fewer pixels averages a unit's
/// pixels into one, and a block that the trim cut through would come out half clear, a hairline where two halves of
/// a picture meet.
PixelRect keptArea(const DrawnFrame& frame, float density) {
    const PixelRect whole{0, 0, frame.canvas.width(), frame.canvas.height()};
    if (frame.insets != engine::Insets{}) return whole;
    const PixelRect ink = frame.canvas.inkBounds();
    const int unit = static_cast<int>(density);
    if (ink.width == 0 || unit < 2 || static_cast<float>(unit) != density) return ink;
    const int left = ink.x / unit * unit, top = ink.y / unit * unit;
    const int right = std::min((ink.x + ink.width + unit - 1) / unit * unit, whole.width);
    const int bottom = std::min((ink.y + ink.height + unit - 1) / unit * unit, whole.height);
    return {left, top, right - left, bottom - top};
}

/// Lays the pieces on shelves, tallest first, and returns the picture that holds them.
Canvas arrange(std::vector<Piece>& pieces) {
    std::vector<Piece*> order;
    double area = 0;
    int shelfLength = 0;
    for (Piece& piece : pieces) {
        order.push_back(&piece);
        area += piece.canvas.width() * piece.canvas.height();
        shelfLength = std::max(shelfLength, piece.canvas.width());
    }
    std::ranges::stable_sort(order, std::greater(), [](const Piece* piece) { return piece->canvas.height(); });
    constexpr double kWaste = 1.2;
    shelfLength = std::max(shelfLength, static_cast<int>(std::sqrt(area * kWaste)));

    int x = 0, y = 0, width = 1, height = 1;
    for (Piece* piece : order) {
        if (x + piece->canvas.width() > shelfLength) {
            x = 0;
            y = height;
        }
        piece->x = x;
        piece->y = y;
        x += piece->canvas.width();
        width = std::max(width, x);
        height = std::max(height, y + piece->canvas.height());
    }
    if (std::max(width, height) > SheetFile::kMaxPictureSide) {
        engine::fail("the frames need {} x {} pixels; lower the density or split the sheet", width, height);
    }

    Canvas picture(width, height);
    for (const Piece& piece : pieces) picture.draw(piece.canvas, engine::Affine::translation({piece.x, piece.y}));
    return picture;
}

}  // namespace

SheetFile packSheet(const std::vector<DrawnFrame>& frames, SheetOptions options) {
    const int gutter = frames.size() > 1 ? kGutter : 0;
    SheetFile sheet{.density = options.density};
    std::vector<Piece> pieces;
    std::vector<size_t> pieceOfFrame;
    std::set<std::string_view> names;
    for (const DrawnFrame& frame : frames) {
        if (!names.insert(frame.name).second) engine::fail("two frames are named \"{}\"", frame.name);
        const Canvas& whole = frame.canvas;
        const PixelRect kept = keptArea(frame, options.density);
        Canvas padded =
            whole.crop({kept.x - gutter, kept.y - gutter, kept.width + 2 * gutter, kept.height + 2 * gutter});
        pieceOfFrame.push_back(std::ranges::find(pieces, padded, &Piece::canvas) - pieces.begin());
        if (pieceOfFrame.back() == pieces.size()) pieces.push_back({std::move(padded)});

        sheet.frames.push_back({.name = frame.name,
                                .rect = {gutter, gutter, kept.width, kept.height},
                                .offset = engine::Vec2(kept.x, whole.height() - kept.y - kept.height) / options.density,
                                .sourceSize = {whole.width() / options.density, whole.height() / options.density},
                                .insets = frame.insets});
    }

    const Canvas picture = arrange(pieces);
    for (size_t i = 0; i < frames.size(); ++i) {
        sheet.frames[i].rect.x += pieces[pieceOfFrame[i]].x;
        sheet.frames[i].rect.y += pieces[pieceOfFrame[i]].y;
    }
    sheet.width = picture.width();
    sheet.height = picture.height();
    sheet.picture = picture.encode(options.format);
    return sheet;
}

}  // namespace content
