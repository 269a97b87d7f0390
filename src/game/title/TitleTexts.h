// The texts of the titles, by id.
#pragma once

#include "data/cfg/TextRange.h"

namespace game::TitleTexts {

/// The names of the title types 1 and 2.
inline constexpr config::TextRange kTypeNames{501, 2};
inline constexpr int kWear = 511;
inline constexpr int kTakeOff = 512;
/// A date template: the end of an owned title's time.
inline constexpr int kRemain = 513;
/// (type name) What the popup of a new title asks.
inline constexpr int kGainedQuestion = 514;
inline constexpr int kGainedHeading = 515;
inline constexpr int kDmg = 518;
inline constexpr int kDefence = 519;
inline constexpr int kHp = 520;

}  // namespace game::TitleTexts
