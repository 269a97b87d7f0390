// What the rebirth tells its tabs and the other features.
#pragma once

#include "data/proto/proto_207.h"
#include "sys/Event.h"

namespace game::ReincarnationEvent {

/// (whether it can be collected): the furnace's experience has become collectable, or a new interval has begun.
inline constexpr sys::Event<bool> RECEIVE_STATE;
/// Every role rebirth state that comes.
inline constexpr sys::Event<proto::U20709> UPDATE_ROLE_INFO;
/// Every beauty rebirth state that comes.
inline constexpr sys::Event<proto::U20701> UPDATE_BEAUTY_INFO;
/// The beauty line has entered a new step in answer to the player's own request; after `UPDATE_BEAUTY_INFO`.
inline constexpr sys::Event<proto::U20701> STEP_UP;
/// Every lucky-task progress that comes.
inline constexpr sys::Event<proto::U20707> UPDATE_LUCKY_INFO;

}  // namespace game::ReincarnationEvent
