// The markup of rich texts, read into a flat list of elements:
//
//   plain <font color='#ff0000' url=map,1001,197,46>red link</font><br><image csprite='chat.csprite' name='a.png'/>
//
// It comes from the server and from other players, so every size, count and path in the result is bounded.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/text/TextStyle.h"

namespace util {

/// A player's words made fit to put into markup: they show as written, whatever tags they hold.
std::string escapeMarkup(std::string_view text);

enum MarkupFlag : unsigned {
    kItalicFlag = 1,
    kBoldFlag = 2,
    kUnderlineFlag = 4,
    kStrikethroughFlag = 8,
    kLinkFlag = 16,
    kOutlineFlag = 32,
    kShadowFlag = 64,
    kGlowFlag = 128,
};

/// The look of an element, and what a caller gives for text outside all tags: `{.fontSize = 18}`.
struct MarkupStyle {
    float fontSize = 24;
    engine::Color color;
    std::string fontName{engine::kDefaultFont};
    uint8_t opacity = 255;
    unsigned flags = 0;  ///< Of `MarkupFlag`; an outline, shadow or glow shows only with its flag.
    engine::Color outlineColor;
    float outlineSize = -1;
    engine::Color shadowColor = engine::kBlack;
    engine::Vec2 shadowOffset{2, -2};
    float shadowBlurRadius = 0;
    engine::Color glowColor;
    std::string url;
};

struct MarkupElement {
    struct Text {
        std::string text;
    };
    struct LineBreak {};
    struct Picture {
        std::string sheet;
        std::string frame;
        float rotation = 0;
        std::optional<float> height;  ///< With one, the picture takes that height and no width in its line.
    };
    struct Animation {
        std::string sheet;
        std::string name;
        int startFrame = 0;
        int endFrame = 0;
        int delay = 0;  ///< Milliseconds a frame.
        std::optional<engine::Size> size;
    };
    struct Item {
        int64_t base_id = 0;
        std::optional<int64_t> num;
        std::optional<float> scale;
    };

    std::variant<Text, LineBreak, Picture, Animation, Item> content;
    MarkupStyle style;
};

/// What lies beyond these is dropped.
namespace MarkupLimits {
inline constexpr size_t kBytes = 1 << 16;
inline constexpr size_t kElements = 4096;
inline constexpr size_t kNodes = 128;  ///< Pictures, animations and items.
inline constexpr size_t kDepth = 32;   ///< Deeper tags still nest, but change nothing.
inline constexpr size_t kValueBytes = 512;
inline constexpr float kFontSize = 128;
/// The area of all glyphs: about 7,000 characters of the default size, or 250 of the largest. Much more would overflow
/// the glyph atlas and be rasterised again in every frame.
inline constexpr float kInkPixels = 1 << 22;
inline constexpr int kAnimationFrames = 256;
}  // namespace MarkupLimits

std::vector<MarkupElement> parseMarkup(std::string_view markup, const MarkupStyle& defaults = {});

}  // namespace util
