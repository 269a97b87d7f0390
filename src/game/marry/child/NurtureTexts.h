// The texts of the child's and the toy's pages, by id.
#pragma once

namespace game::NurtureTexts {

inline constexpr int kWear = 669;
inline constexpr int kTokenStep = 3537;       ///< "%s": the step needed.
inline constexpr int kConditionLevel = 3538;  ///< "%s": the level needed.
inline constexpr int kChildLevel = 3539;      ///< "%s %s": the child's name, the level needed.
inline constexpr int kChildCondition = 3540;  ///< "%s %s": the child's name, the level needed.

}  // namespace game::NurtureTexts
