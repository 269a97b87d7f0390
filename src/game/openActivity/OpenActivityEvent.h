// What happens to the activities of a server's first days.
#pragma once

#include <vector>

#include "data/proto/proto_173.h"
#include "data/proto/proto_308.h"
#include "game/activity/EventTerm.h"
#include "sys/Event.h"

namespace game::OpenActivityEvent {

/// (activity id): the server has added it during play.
inline constexpr sys::Event<int> NEW_ADD_ACTIVITY;
/// (events, whether they were added during play): an event of a hall comes under the hall's key, and an end time of
/// 0 takes the event's button away.
inline constexpr sys::Event<std::vector<EventTerm>, bool> OPEN_CLOSE_EVENT;
/// The opening first charge may have ended.
inline constexpr sys::Event<> UPDATE_OPEN_FIRST_CHARGE_CLOSE;

/// (event id): one of its rows can be claimed.
inline constexpr sys::Event<int> SHOW_RED_POINT;
/// (event id): none of its rows can be claimed.
inline constexpr sys::Event<int> HIDE_RED_POINT;

// The rows of a page have changed.
inline constexpr sys::Event<> UPDATE_ADVANCE_INFO;
inline constexpr sys::Event<> UPDATE_SURFACE_SPRINT_INFO;
inline constexpr sys::Event<> UPDATE_SURFACE_PEOPLE_INFO;
inline constexpr sys::Event<> UPDATE_TOTAL_CHARGE_INFO;
inline constexpr sys::Event<> UPDATE_PEOPLE_CHARGE_INFO;
inline constexpr sys::Event<> UPDATE_FLASH_SCALE;
inline constexpr sys::Event<> UPDATE_EQUIP_UPGRADE;
inline constexpr sys::Event<> UPDATE_OPEN_FIRST_CHARGE_INFO;
inline constexpr sys::Event<> UPDATE_EVERY_FIRST_CHARGE_INFO;

// The open lists, records and claims of the operated events, which come as the opening events' messages do and are
// handed on as they come.
inline constexpr sys::Event<proto::U30802> OPERATED_OPEN_LIST;
inline constexpr sys::Event<proto::U30807> OPERATED_ADDED;
inline constexpr sys::Event<proto::U30804> OPERATED_RECORD;
inline constexpr sys::Event<proto::U30806> OPERATED_CLAIM;

/// (the full record of the sprint's first-placed player)
inline constexpr sys::Event<proto::U17302> UPDATE_SPRINT_RANK_INFO;

}  // namespace game::OpenActivityEvent

/// The invest plan's state has changed.
namespace game::PlanEvent {
inline constexpr sys::Event<> INFO_UPDATE;
}

/// The currency return's purchases have changed.
namespace game::YuanBaoReturnEvent {
inline constexpr sys::Event<> INFO_UPDATE;
}
