/*
 * Decides from two neighbouring characters whether a line may end between them; the rules that
 * forbid a break come before those that allow one.
 */
#include "engine/text/LineBreak.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）】》」』〉〕］｝”’…—·～％,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（【《「『〈〔［｛“‘￥([{$";
constexpr std::u32string_view kEndsAWord = U"…—”";

bool isAmong(char32_t character, std::u32string_view marks) {
    return marks.find(character) != std::u32string_view::npos;
}

}  // namespace

bool canBreakBetween(char32_t before, char32_t after) {
    if (isBlank(after) || isAmong(after, kNeverFirst) || isAmong(before, kNeverLast)) return false;
    // A minus stays with its number: "-5" is kept whole, while "well-known" may break.
    if (before == U'-') return after < U'0' || after > U'9';
    return isBlank(before) || isWide(before) || isWide(after) || isAmong(before, kEndsAWord);
}

}  // namespace engine
