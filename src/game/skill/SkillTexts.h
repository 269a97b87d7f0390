// The texts of skills, by id.
#pragma once

#include "data/cfg/TextRange.h"

namespace game::SkillTexts {

/// Of the passive groups: against enemies, for living, for fighting.
inline constexpr config::TextRange kPassiveGroups{756, 3};
inline constexpr int kNeedsLevel = 761;
inline constexpr int kLastLevel = 763;
inline constexpr int kNeedsTotem = 784;
inline constexpr int kNoCost = 785;

}  // namespace game::SkillTexts
