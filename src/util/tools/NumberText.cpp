/*
 * Builds the numerals for 0 to 99 from the language table's words for zero and for one to ten.
 */
#include "util/tools/NumberText.h"

#include "data/cfg/Lang.h"
#include "util/tools/ToolTexts.h"

namespace util::Tools {

namespace {

/// From 1 to 10.
const std::string& numeral(int64_t number) {
    return config::lang[ToolTexts::kNumerals[static_cast<int>(number) - 1]];
}

}  // namespace

std::string ConvertNumberToText(int64_t number) {
    if (number < 0 || number > 99) return {};
    if (number == 0) return config::lang[ToolTexts::kZero];
    std::string text;
    // Ten to nineteen take no leading one: 15 reads ten, five, while 42 reads four, ten, two.
    if (number >= 20) text += numeral(number / 10);
    if (number >= 10) text += numeral(10);
    if (number % 10 > 0) text += numeral(number % 10);
    return text;
}

}  // namespace util::Tools
