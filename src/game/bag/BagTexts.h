// The texts of the bag and of items' requirements, by id.
#pragma once

#include "data/cfg/TextRange.h"

namespace game::BagTexts {

inline constexpr int kStepCondition = 151;
inline constexpr int kLevelSuffix = 152;
inline constexpr int kSort = 153;
inline constexpr int kNoLine = 291;
/// Of the advancement lines 1 to 7.
inline constexpr config::TextRange kLineNames{682, 7};

}  // namespace game::BagTexts
