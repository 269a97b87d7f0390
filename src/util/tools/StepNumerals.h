// Steps of growth lines, dungeons and ranks, drawn in the numeral glyphs "dx_1_N.png" (一 to 十) of the item sheet and
// in the step badges "dx_2_N.png".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace util::Tools {

inline constexpr std::string_view kStepSheet = "res/newui/item.csprite";
/// The highest step that the glyphs can write.
inline constexpr int64_t kMostStepNumerals = 99;
/// The badges that are drawn run from 0 to this.
inline constexpr int64_t kMostStepBadge = 20;

/// How a line writes a step above ten. Each writes 1 to 10 in one glyph and 11 to 19 as 十 and the units.
enum class StepGlyphRule {
    /// As the step is spoken: 20 is 二十, 25 二十五.
    SPOKEN,
    /// Two glyphs, the tens and then the units, ten standing for a nought in either: 20 is 二十, 25 二五.
    TENS_THEN_UNITS,
};

/// The glyphs of a step from the top, as it is read: 7 is 七, 10 十, 15 十五, and above 19 as `rule` writes it. Empty
/// below 1 and above `kMostStepNumerals`.
std::vector<std::string> getStepNumerals(int64_t step, StepGlyphRule rule = StepGlyphRule::SPOKEN);

/// Where the glyphs of a step stand in their column.
enum class StepColumnAlign {
    /// About its middle.
    MIDDLE,
    /// On its foot, the last glyph at its bottom: for a column over the step mark "jie.png", which the glyphs then
    /// meet however many they are.
    FOOT,
};

/// Puts the glyphs of a step into `column`, in place of those it held, one under the other as `align` stands them. A
/// lone glyph is `kSingleHeight` high, each of several `kStackedHeight`. A step without glyphs leaves the column empty.
void showStepNumerals(engine::Node& column, int64_t step, StepGlyphRule rule = StepGlyphRule::SPOKEN,
                      StepColumnAlign align = StepColumnAlign::MIDDLE);
inline constexpr float kSingleHeight = 30;
inline constexpr float kStackedHeight = 24;

/// The frames of a stage badge of two glyph sprites, upper and lower; none for a sprite left empty. 1 to 9 stand alone
/// in the upper sprite, 10 and above as ten over the units; units of 0 leave the lower one empty, as there is no glyph
/// of nought, and a step below 1 leaves both empty.
std::pair<std::optional<std::string>, std::optional<std::string>> getStageGlyphs(int64_t step);
/// Shows those frames on the two sprites or images, and hides an empty one.
void showStageGlyphs(engine::Node& upper, engine::Node& lower, int64_t step);

/// "dx_2_N.png"; none beyond the badges that are drawn.
std::optional<std::string> getStepBadge(int64_t step);
/// Shows the badge on an image or a sprite, or hides the node when the step has none.
void setStepBadge(engine::Node& badge, int64_t step);

}  // namespace util::Tools
