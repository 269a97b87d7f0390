/*
 * Computes each pixel of the picture from its place, the theme and the seed alone, so the rows can
 * be painted in parallel and the same input gives the same picture. A pixel starts as sky and
 * haze, then the ranges are laid over it from the farthest to the nearest, each with its own
 * skyline and a band of mist across its foot.
 */
#include "content/map/Backdrop.h"

#include "content/build/Parallel.h"

namespace content {

namespace {

constexpr int kRanges = 5;

/// The skyline of one range, in pixels above its foot.
float skyline(float x, float nearness, uint32_t seed) {
    const float width = 110 + nearness * 90;
    const float peaks = ramp(-0.5f, 1, noise({x / width, 0.5f}, seed, 2));
    return (130 + nearness * 150) * peaks + noise({x / 22, 0.5f}, seed + 7, 3) * 13 * peaks;
}

Rgb colorAt(Vec2 point, engine::Size size, const Theme& theme, uint32_t seed) {
    const Rgb haze = mix(theme.sky, theme.mist, 0.62f);
    Rgb color = mix(haze, theme.sky, ramp(0.6f, 1.1f, point.y / size.height));
    const float billows = noise({point.x / 230, point.y / 70}, seed, 4);
    for (uint32_t range = 0; range < kRanges; ++range) {
        const float nearness = static_cast<float>(range) / (kRanges - 1);
        // The foot sinks as ranges come nearer: at 0.74 of the height for the farthest, 0.36 for
        // the middle one and -0.02, just under the edge, for the nearest.
        const float rise = point.y - size.height * (0.74f - 0.76f * nearness);
        if (rise < -160 || rise > 300) continue;

        const uint32_t own = seed + range * 20;
        const float below = skyline(point.x, nearness, own) - rise;
        // Starting one pixel above the skyline gives the ramp from -1 to 1.5 room to soften the
        // edge.
        if (below > -1 && rise > -40) {
            const float folds = noise({point.x / 20 + billows * 2, point.y / 75}, own, 3);
            const Rgb rock = mix(haze, theme.peaks * (1 + folds * 0.22f), 0.3f + 0.5f * nearness);
            color = mix(color, rock, ramp(-1, 1.5f, below) * ramp(-40, 120, rise + billows * 40));
        }
        // Laid after this range's rock and before the next range, so the mist hides this foot but
        // not the nearer peaks.
        color = mix(color, theme.mist, ramp(85, 0, std::abs(rise + 20 + billows * 80)) * 0.7f);
    }
    return color;
}

}  // namespace

Canvas paintBackdrop(engine::Size size, const Theme& theme, uint32_t seed) {
    Canvas canvas(static_cast<int>(size.width), static_cast<int>(size.height));
    parallelFor(static_cast<size_t>(canvas.height()), [&](size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; uint32_t & pixel : canvas.row(y)) {
            // Turns rows into heights: the top row gets the full height, the last row 1.
            pixel = colorAt({x++, canvas.height() - y}, size, theme, seed).toPixel();
        }
    });
    return canvas;
}

}  // namespace content
