// Names set out for the screen.
#pragma once

#include <string>
#include <string_view>

namespace util::Tools {

/// One character a line.
std::string getVerticalName(std::string_view name);

/// The blanks between the pieces of a name of two or of three characters' bytes, which bring it near the width of four.
struct NameSpread {
    std::string_view two = "    ";
    std::string_view three = "  ";
};
/// The growth lines' attribute lists spread their names more narrowly.
inline constexpr NameSpread kNarrowNameSpread{.two = "   ", .three = " "};

/// An attribute's label with its colon. A name of 12 bytes of UTF-8 (four Chinese characters) stays as it is; one of 9
/// or 6 is cut into pieces of three bytes, each a Chinese character, with blanks between; a name of any other length
/// gives the colon alone.
std::string getSpaceName(std::string_view name, const NameSpread& spread = {});

}  // namespace util::Tools
