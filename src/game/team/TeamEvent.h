// What happens to the player's team and the teams around.
#pragma once

#include "data/fields/Int64.h"
#include "data/proto/proto_153.h"
#include "sys/Event.h"

namespace game::TeamEvent {

/// The player's team has been reported.
inline constexpr sys::Event<> TEAM_INFO_UPDATE;
/// The nearby teams have been reported.
inline constexpr sys::Event<> NEAR_TEAM_INFO;
inline constexpr sys::Event<proto::U15307> NEAR_PLAYER_RETURN;
/// (the number of invitations that wait)
inline constexpr sys::Event<int> SHOW_INVITE_BTN;
/// (the number of applications that wait)
inline constexpr sys::Event<int> SHOW_APPLY_POP;
/// (whether the main screen offers the team button): a boss scene offers it on entering a realm or the forbidden
/// land, and takes it back on the field.
inline constexpr sys::Event<bool> SHOW_MAIN_TEAM_BTN;
/// The team window's hide-wings box has changed.
inline constexpr sys::Event<> SET_WINGS_SHOW;
/// A member slot has been touched: (the member), or no one to close every slot's actions.
inline constexpr sys::Event<Int64> ITEM_TOUCH_EVENT;
/// A row of the requests window has been answered: (its place in the window's list).
inline constexpr sys::Event<int> DELE_ITEM;

}  // namespace game::TeamEvent
