// What the updater's screen is drawn with. It runs before layouts can be trusted to be current, so it uses none.
#pragma once

#include <string_view>

#include "engine/text/TextStyle.h"

namespace hotupdate {

inline constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
inline constexpr engine::Vec2 kScreenCenter = engine::kDesignSize.center();

inline constexpr engine::Color kInk = engine::Color::rgb(0x06141a);
inline constexpr engine::Color kParchment = engine::Color::rgb(0xf3e9cf);

inline engine::TextStyle outlinedText(float fontSize) {
    return {.fontSize = fontSize, .color = kParchment, .outline = engine::TextOutline{kInk, 2}};
}

}  // namespace hotupdate
