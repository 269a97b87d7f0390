// An 8-bit colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Holds four channels that default to opaque white, and works by value: changing the alpha or
// multiplying gives a new colour.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static constexpr Color rgb(uint32_t hex) {
        // Each cast keeps the lowest byte, so bits above the 24 are dropped, and alpha stays 255.
        return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex)};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);
    /// "#rrggbb".
    std::string toHex() const;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        // Treats 255 as one and rounds down: 128 times 128 is 16384, which divided by 255 gives
        // 64, while multiplying by white changes nothing.
        constexpr auto times = [](unsigned x, unsigned y) { return static_cast<uint8_t>(x * y / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

Color lerp(Color from, Color to, float t);

}  // namespace engine
