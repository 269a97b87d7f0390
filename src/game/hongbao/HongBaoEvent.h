// What happens to the red packets.
#pragma once

#include "sys/Event.h"

namespace game::HongBaoEvent {

/// A list of the player's packets has been merged.
inline constexpr sys::Event<> SYNC_HONGBAO_LIST;

}  // namespace game::HongBaoEvent
