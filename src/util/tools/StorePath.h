// The folder of the player's own files, such as stored downloads and the developers' dumps, with a trailing slash.
#pragma once

#include <string>

namespace util::Tools {

std::string getFullStorePath();

}  // namespace util::Tools
