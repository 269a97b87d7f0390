// What happens to the events that the operator schedules.
#pragma once

#include "sys/Event.h"

namespace game::OperateActivityEvent {

/// (group, whether its icon has a red dot)
inline constexpr sys::Event<int, bool> SYNC_OPERATE_ICON_RED;

}  // namespace game::OperateActivityEvent
