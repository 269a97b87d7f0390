// The main screen's own controls at which the tutorial and the tips point, by the codes of the tutorial's tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

inline constexpr GuideTarType MAIN_TANLENT_BTN{16};
inline constexpr GuideTarType MAIN_ICON{300};

}  // namespace game
