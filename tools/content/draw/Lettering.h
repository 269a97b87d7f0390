// Text and colour emoji in forms that SVG can use: librsvg cannot measure the first and draws the second black.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace content {

/// The installed file of the game's typeface. Throws when it is not installed.
std::filesystem::path findTypeface();

/// The width of the longest line at this font size.
double textWidth(const std::string& text, double size);

/// SVG path data for `text` centred on `center`, made smaller if need be to be at most `maxWidth` wide.
std::string textPath(const std::string& text, double size, engine::Vec2 center, double maxWidth);

/// Whether `text` begins with a pictograph, as opposed to a letter, digit or Chinese character.
bool isEmoji(std::string_view text);

/// A "data:" address of a square picture that the emoji fills.
std::string emojiAddress(const std::string& emoji);

}  // namespace content
