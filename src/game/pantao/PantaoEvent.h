// What the peach garden's screens listen for.
#pragma once

#include "sys/Event.h"

namespace game::PantaoEvent {

/// A new identity report.
inline constexpr sys::Event<> UPDATE_DRAW_INFO;
/// A new betting state.
inline constexpr sys::Event<> UPDATE_STAKE_INFO;
/// A new total of the experience gained.
inline constexpr sys::Event<> UPDATE_TOTAL_EXP;
/// A new list of the cultivation platforms.
inline constexpr sys::Event<> UPDATE_MAP_MON_INFO;
/// The cooldown of the ask about an identity has started or ended.
inline constexpr sys::Event<> UPDATE_ASK_CD_TIME;

}  // namespace game::PantaoEvent
