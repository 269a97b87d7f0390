// What the ladder's screens hear: each is fired right after the controller has stored the record, which the screens
// then read from it.
#pragma once

#include "sys/Event.h"

namespace game::LadderEvent {

/// The player's own record.
inline constexpr sys::Event<> SYNC_SELF_INFO;
/// Whether the player waits in the match queue.
inline constexpr sys::Event<> SYNC_LINE_UP_TIME;
/// When the fight ends.
inline constexpr sys::Event<> SYNC_END_TIME;
/// The opponent.
inline constexpr sys::Event<> SYNC_OTHER_INFO;
/// Last season's ranking.
inline constexpr sys::Event<> SYNC_RANK_INFO;
/// Whether an artefact waits to be unlocked.
inline constexpr sys::Event<> SYNC_FAQI_STATUS;

}  // namespace game::LadderEvent
