// The treasure hunt's events, all fired by its controller.
#pragma once

#include <vector>

#include "sys/Event.h"

namespace game::XunBaoEvent {

/// The open groups have come; the controller asks for their prize pools.
inline constexpr sys::Event<> SEND_AWARD_SHOW;
/// A group's winners have come.
inline constexpr sys::Event<> SEND_ALL_RECORD;
/// The role's own prizes of a group have come.
inline constexpr sys::Event<> SEND_MY_RECORD;
/// For each open group in order, whether the bag holds its key item for a draw.
inline constexpr sys::Event<std::vector<bool>> SHOW_RED_POINT;

}  // namespace game::XunBaoEvent
