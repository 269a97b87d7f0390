// The colours and the trees of a map's season.
#pragma once

#include <array>
#include <string_view>

#include "content/map/Noise.h"

namespace content {

/// Channels from 0 to 1.
struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;

    constexpr Rgb(float red, float green, float blue) : r(red), g(green), b(blue) {}
    constexpr Rgb(uint32_t hex) : Rgb(channel(hex >> 16), channel(hex >> 8), channel(hex)) {}

    constexpr Rgb operator*(float factor) const { return {r * factor, g * factor, b * factor}; }

    /// As a pixel of a `Canvas`.
    uint32_t toPixel(float alpha = 1) const {
        const auto byte = [&](float value) { return static_cast<uint32_t>(std::clamp(value, 0.f, 1.f) * alpha * 255); };
        return byte(1) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
    }

private:
    static constexpr float channel(uint32_t bits) { return static_cast<float>(bits & 0xff) / 255; }
};

constexpr Rgb mix(Rgb from, Rgb to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t};
}

/// One material from deep shade to full light.
struct Shades {
    std::array<Rgb, 4> stops;

    constexpr Shades(Rgb deep, Rgb dark, Rgb light, Rgb bright) : stops{deep, dark, light, bright} {}

    /// `light` runs from 0 to 1.
    constexpr Rgb operator()(float light) const {
        const float place = std::clamp(light, 0.f, 0.999f) * 3;
        const auto stop = static_cast<unsigned>(place);
        return mix(stops[stop], stops[stop + 1], place - static_cast<float>(stop));
    }
};

struct Theme {
    std::string_view name;
    Shades grass;
    Shades leaves;
    Shades earth;
    Shades paving;
    Shades rock;
    Shades water;
    Shades roof;
    Rgb sky;
    Rgb mist;
    Rgb peaks;
    /// Each grows in stands of its own, next to its neighbours in this list.
    std::array<std::string_view, 5> trees;

    /// Throws for an unknown name.
    static const Theme& named(std::string_view name);
};

}  // namespace content
