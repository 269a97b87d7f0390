// Names set out for the screen.
#pragma once

#include <string>
#include <string_view>

namespace util::Tools {

/// One character a line.
std::string getVerticalName(std::string_view name);

/// The blanks between the characters of a name of two or of three characters, which bring it near the width of four.
struct NameSpread {
    std::string_view two = "    ";
    std::string_view three = "  ";
};
/// The growth lines' attribute lists spread their names more narrowly.
inline constexpr NameSpread kNarrowNameSpread{.two = "   ", .three = " "};

/// An attribute's label with its colon; a name of two or three characters is spread out with blanks.
std::string getSpaceName(std::string_view name, const NameSpread& spread = {});

}  // namespace util::Tools
