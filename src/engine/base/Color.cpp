/*
 * Converts colours from and to hex text and blends them channel by channel.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto value = parseNumber<uint32_t>(text.substr(1), 16);
    if (!value) return std::nullopt;
    // With nine characters the lowest byte is alpha: "#11223380" gives rgb 0x112233 and alpha
    // 0x80.
    return text.size() == 7 ? rgb(*value) : rgb(*value >> 8).withAlpha(static_cast<uint8_t>(*value));
}

std::string Color::toHex() const {
    return fmt::format("#{:02x}{:02x}{:02x}", r, g, b);
}

Color lerp(Color from, Color to, float t) {
    const auto mix = [t](float x, float y) {
        // Clamping lets t run outside 0 to 1 without the byte wrapping round.
        return static_cast<uint8_t>(std::clamp(std::round(std::lerp(x, y, t)), 0.f, 255.f));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine
