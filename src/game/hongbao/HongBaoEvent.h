// What happens to the red packets.
#pragma once

#include "sys/Event.h"

namespace game::HongBaoEvent {

/// A list of the player's packets has been merged; each listener reads its own kind again.
inline constexpr sys::Event<> SYNC_HONGBAO_LIST;
/// The grab history has come.
inline constexpr sys::Event<> SYNC_HONGBAO_HIS_LIST;

}  // namespace game::HongBaoEvent
