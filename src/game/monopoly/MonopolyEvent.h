// What the board game tells its board.
#pragma once

#include "data/proto/proto_165.h"
#include "sys/Event.h"

namespace game::MonopolyEvent {

/// The board's state has come again; the open board redraws, the piece jumping to its cell.
inline constexpr sys::Event<> BOARD_UPDATE;
/// (enabled): the roll may be asked for again, or not, whatever the board is showing.
inline constexpr sys::Event<bool> BEGIN_BUTTON;
/// (throw): the server has thrown the dice; the model counts the throw, and the open board plays it.
inline constexpr sys::Event<proto::U16505> DICE_ROLLED;

}  // namespace game::MonopolyEvent
