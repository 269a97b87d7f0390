// Names set out for the screen.
#pragma once

#include <string>
#include <string_view>

namespace util::Tools {

/// One character a line.
std::string getVerticalName(std::string_view name);

/// An attribute's label with its colon; a name of two or three characters is spread out with blanks.
std::string getSpaceName(std::string_view name);

}  // namespace util::Tools
