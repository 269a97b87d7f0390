/*
 * Shrinks a sheet by a whole factor, rewriting its frames and averaging its pixels to match. The
 * factor comes from comparing two densities and is then applied in place to both the file and the
 * picture. The frames drive the work: blocks are laid out from a frame's own corner, one block
 * becomes one pixel, and whatever no frame covers stays transparent.
 */
#include "engine/sheet/SheetReduction.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

int dividedUp(int value, int factor) {
    return (value + factor - 1) / factor;
}

/// The average of `factor` x `factor` pixels from (`left`, `top`), of those within `frame`, weighted by their alpha so
/// that transparent pixels lend the colour no darkness.
Color averageOf(const Image& picture, const PixelRect& frame, int left, int top, int factor) {
    std::array<unsigned, 4> sum{};
    const int right = std::min(left + factor, frame.x + frame.width);
    const int bottom = std::min(top + factor, frame.y + frame.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color pixel = picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + x];
            sum[0] += pixel.r * pixel.a;
            sum[1] += pixel.g * pixel.a;
            sum[2] += pixel.b * pixel.a;
            sum[3] += pixel.a;
        }
    }
    if (sum[3] == 0) return kTransparent;
    const auto channel = [&](unsigned weighted) { return static_cast<uint8_t>((weighted + sum[3] / 2) / sum[3]); };
    const auto cells = static_cast<unsigned>(factor * factor);
    // Colour is divided by the summed alpha but alpha by the whole block, so cells cut off by the
    // frame count as transparent. With factor 2 and a single opaque pixel of red 200 inside, red
    // stays 200 and alpha becomes (255 + 2) / 4 = 64.
    return {channel(sum[0]), channel(sum[1]), channel(sum[2]), static_cast<uint8_t>((sum[3] + cells / 2) / cells)};
}

}  // namespace

int reductionFor(float density, float mostPixelsPerUnit) {
    if (!(mostPixelsPerUnit > 0) || density <= mostPixelsPerUnit) return 1;
    // Rounds down so that enough detail is left: 5 over 2 gives 2 and a density of 2.5, where 3
    // would leave 1.67.
    return std::max(1, static_cast<int>(std::floor(density / mostPixelsPerUnit)));
}

void reduceSheet(SheetFile& file, Image& picture, int factor) {
    if (factor <= 1) return;
    const float density = file.density;
    Image reduced{dividedUp(file.width, factor), dividedUp(file.height, factor)};
    if (!picture.pixels.empty()) {
        reduced.pixels.assign(static_cast<size_t>(reduced.width) * static_cast<size_t>(reduced.height), kTransparent);
    }
    for (SheetFrame& frame : file.frames) {
        const PixelRect old = frame.rect;
        // Position rounds down and size up, which keeps a frame from inside the old sheet inside
        // the reduced one: x 1 and width 3 at factor 2 become 0 and 2, within the 2 pixels left of
        // 4.
        const PixelRect rect{old.x / factor, old.y / factor, dividedUp(old.width, factor),
                             dividedUp(old.height, factor)};
        if (!reduced.pixels.empty()) {
            for (int row = 0; row < rect.height; ++row) {
                for (int column = 0; column < rect.width; ++column) {
                    reduced.pixels[static_cast<size_t>((rect.y + row) * reduced.width + rect.x + column)] =
                        averageOf(picture, old, old.x + column * factor, old.y + row * factor, factor);
                }
            }
        }
        // The offset is to the frame's bottom left, y-up; what the blocks add lies below and to the right.
        frame.offset.y -= static_cast<float>(rect.height * factor - old.height) / density;
        frame.rect = rect;
    }
    file.density = density / static_cast<float>(factor);
    file.width = reduced.width;
    file.height = reduced.height;
    // Replaced last, because the averages of all frames read the old pixels.
    picture = std::move(reduced);
}

}  // namespace engine
