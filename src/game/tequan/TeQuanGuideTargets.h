// The privileges' control at which the tips point, by the code of the tutorial's tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

inline constexpr GuideTarType JINZHUAN_MAIN_BTN{302};

}  // namespace game
