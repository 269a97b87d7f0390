// The result screens' events.
#pragma once

#include "game/common/SettlementCtrl.h"
#include "sys/Event.h"

namespace game::SettlementEvent {

/// Opens the result screen of the record's type.
inline constexpr sys::Event<SettlementRecord> OPEN_SETTLEMENT_VIEW;
/// Closes every result screen that is open.
inline constexpr sys::Event<> CLOSE_SETTLEMENT_VIEW;
/// A result screen has shown or gone; `SettlementCtrl::isShowing` tells whether one still shows.
inline constexpr sys::Event<> SHOWING_CHANGE;

}  // namespace game::SettlementEvent
