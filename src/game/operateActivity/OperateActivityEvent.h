// What happens to the events that the operator schedules.
#pragma once

#include <optional>

#include "game/activity/EventTerm.h"
#include "sys/Event.h"

namespace game::OperateActivityEvent {

/// (group, whether its icon has a red dot)
inline constexpr sys::Event<int, bool> SYNC_OPERATE_ICON_RED;
/// The countdowns of the limited-time maps have changed.
inline constexpr sys::Event<> SYNC_MAP_COUNT_TIME;
/// A flower ranking has arrived; without one, some ranking has ended.
inline constexpr sys::Event<std::optional<EventTerm>> FLOWERRANK;
/// The cross-server consumption ranking has arrived.
inline constexpr sys::Event<> CROSS_XIAOFEI;

}  // namespace game::OperateActivityEvent
