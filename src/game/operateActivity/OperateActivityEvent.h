// What happens to the events that the operator schedules. The refresh events of a kind name the event whose rows
// changed.
#pragma once

#include <cstdint>
#include <optional>

#include "data/proto/proto_167.h"
#include "data/proto/proto_308.h"
#include "engine/base/Geometry.h"
#include "game/activity/EventTerm.h"
#include "sys/Event.h"

namespace game::OperateActivityEvent {

/// The countdowns of the limited-time maps have changed.
inline constexpr sys::Event<> SYNC_MAP_COUNT_TIME;
/// The state of the limited-time map that the player is in has come.
inline constexpr sys::Event<> SYNC_MAP_VIEW_INFO;
/// A flower ranking has arrived; without one, some ranking has ended.
inline constexpr sys::Event<std::optional<EventTerm>> FLOWERRANK;
/// A place of the flower board was tapped: the place, and the screen position of its card's lower-left corner.
inline constexpr sys::Event<proto::RankRecord, engine::Vec2> FLOWERRANK_OPERATE;
/// The cross-server consumption ranking has arrived.
inline constexpr sys::Event<> CROSS_XIAOFEI;
/// A single turn of the turntable: its wheel stops at the slot `jifen`.
inline constexpr sys::Event<proto::U30819> TURN_TABLE_PLAY;
/// (event) The turntable's data has come.
inline constexpr sys::Event<uint32_t> TURN_TABLE_NUM;
/// (event) A draw history has come.
inline constexpr sys::Event<uint32_t> SYNC_TREASURE_HIS;
/// A lovers' purchase event's data has come.
inline constexpr sys::Event<> LOVER_BUY_ITEM;

// (event) The rows of one event have new states.
inline constexpr sys::Event<uint32_t> SYNC_LOGIN_GIFT_DATA;
inline constexpr sys::Event<uint32_t> SYNC_ITEM_EXCHANGE_DATA;
inline constexpr sys::Event<uint32_t> TIMEDBAG_UPDATE;
inline constexpr sys::Event<uint32_t> TOTALCHARGE_UPDATE;
inline constexpr sys::Event<uint32_t> RECHARGE_UPDATE;
inline constexpr sys::Event<uint32_t> TASTGIFT_UPDATE;
inline constexpr sys::Event<uint32_t> JIFEN_UPDATE;
inline constexpr sys::Event<uint32_t> RECHARGE_GIFT_UPDATE;
inline constexpr sys::Event<uint32_t> SYNC_INTEGRAL_HIS;
inline constexpr sys::Event<uint32_t> SYNC_GUILD_HIS;
inline constexpr sys::Event<uint32_t> SYNC_XIANGONG_HIS;
inline constexpr sys::Event<uint32_t> CROSS_TUANGOU_UPDATE;

}  // namespace game::OperateActivityEvent
