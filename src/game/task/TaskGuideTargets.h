// The task list's and task windows' controls at which the tutorial points, by the codes of the tutorial's
// tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

inline constexpr GuideTarType MAIN_TASK_PANEL{20};
inline constexpr GuideTarType DAILY_TASK_PANEL{21};
inline constexpr GuideTarType COM_TASK_BTN{28};

}  // namespace game
