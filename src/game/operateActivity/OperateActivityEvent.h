// What happens to the events that the operator schedules.
#pragma once

#include <optional>

#include "data/proto/proto_167.h"
#include "data/proto/proto_308.h"
#include "engine/base/Geometry.h"
#include "game/activity/EventTerm.h"
#include "sys/Event.h"

namespace game::OperateActivityEvent {

/// (group, whether its icon has a red dot)
inline constexpr sys::Event<int, bool> SYNC_OPERATE_ICON_RED;
/// The countdowns of the limited-time maps have changed.
inline constexpr sys::Event<> SYNC_MAP_COUNT_TIME;
/// A flower ranking has arrived; without one, some ranking has ended.
inline constexpr sys::Event<std::optional<EventTerm>> FLOWERRANK;
/// A place of the flower board was tapped: the place, and the screen position of its card's lower-left corner.
inline constexpr sys::Event<proto::RankRecord, engine::Vec2> FLOWERRANK_OPERATE;
/// The cross-server consumption ranking has arrived.
inline constexpr sys::Event<> CROSS_XIAOFEI;
/// A single turn of the turntable: its wheel stops at the slot `jifen`.
inline constexpr sys::Event<proto::U30819> TURN_TABLE_PLAY;

}  // namespace game::OperateActivityEvent
