// What the cross-server tower's open screens redraw on. Each fires after the model has taken the record.
#pragma once

#include "sys/Event.h"

namespace game::AsuraEvent {

/// The last run's champion.
inline constexpr sys::Event<> LAST_FIRST_ROLE_UPDATE;
/// The player's layer record.
inline constexpr sys::Event<> TOWER_INFO_UPDATE;
/// The two honours.
inline constexpr sys::Event<> HONOR_INFO_UPDATE;
/// The score ranking.
inline constexpr sys::Event<> SCORE_RANK_UPDATE;

}  // namespace game::AsuraEvent
