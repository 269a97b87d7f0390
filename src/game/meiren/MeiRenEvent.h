// What happens to the beauties.
#pragma once

#include "game/meiren/MeiRenModel.h"
#include "sys/Event.h"

namespace game::MeiRenEvent {

/// (beauty id): a full list has brought a beauty that the last one lacked.
inline constexpr sys::Event<int> ACTIVATE;
/// (beauty id, stage, whether it comes with the first list after the login)
inline constexpr sys::Event<int, int, bool> ACHIEVEMENT;
/// The kept list after a change that brought no new beauty.
inline constexpr sys::Event<MeiRenList> UPDATE_INFO;
/// (beauty id, something to pay for, a star to raise): once for each beauty in each red-dot check.
inline constexpr sys::Event<int, bool, bool> UPDATE_RED_POINT;

}  // namespace game::MeiRenEvent
