// Numbers as the player reads them.
#pragma once

#include <cstdint>
#include <string>

namespace util::Tools {

/// 0 to 99 in Chinese numerals; any other number is the empty text.
std::string ConvertNumberToText(int64_t number);

}  // namespace util::Tools
