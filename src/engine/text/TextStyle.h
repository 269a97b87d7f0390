// How a piece of text looks. A plain value; lengths are in design units.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Font;

inline constexpr std::string_view kDefaultFont = "res/fonts/msyh.ttf";

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// How much of the spare room comes before the text: none, half or all.
template <class Alignment>
constexpr float shareOfSlack(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

struct TextOutline {
    Color color = kBlack;
    float size = 1;

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Color color = kBlack;
    Vec2 offset{2, -2};
    float blurRadius = 0;

    bool operator==(const TextShadow&) const = default;
};

struct TextStyle {
    float fontSize = 20;
    Color color;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
    std::optional<Color> glow;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    const Font* font = nullptr;  ///< From `Fonts::get`; null is the default font.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
