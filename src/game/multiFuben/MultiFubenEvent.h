// What happens in the team dungeon.
#pragma once

#include "sys/Event.h"

namespace game::MultiFubenEvent {

/// The team dungeon's red dot has been worked out anew: the lobby's claim button and the main screen's button
/// follow it.
inline constexpr sys::Event<> SET_MULTI_FUBEN_BTN;
// The controller's records, fired after it has stored them; the open lobby redraws by them.

/// The day's grade record has come.
inline constexpr sys::Event<> SYNC_FUBEN_INFO;
/// The team list has come.
inline constexpr sys::Event<> TEAM_LIST;
/// The player's own team has come, or changed.
inline constexpr sys::Event<> TEAM_INFO;
/// The player is in no team any more.
inline constexpr sys::Event<> LEAVE_TEAM;
/// The day's entries have changed.
inline constexpr sys::Event<> COUNT_UPDATE;
/// An empty place of the dungeon's team has been touched: the team's invite window opens on the dungeon's candidates.
inline constexpr sys::Event<> INVITE_TO_TEAM;
/// A call for members has gone out to the world chat: the empty places count its rest down.
inline constexpr sys::Event<> HELP_BTN_SET_CD;

}  // namespace game::MultiFubenEvent
