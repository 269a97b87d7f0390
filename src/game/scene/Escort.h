// Whether the role escorts a convoy, which the escort keeps from the server's record: while it does, a walk across
// the world neither flies nor runs a task, the fly shoes refuse and say why, and the notice layer's prompt stays
// hidden, as it would lead the role away. It ends with the escort's record, and at a restart.
#pragma once

#include "sys/Event.h"
#include "sys/RunValue.h"

namespace game {

struct EscortFlags {
    bool escorting = false;
};
inline sys::RunValue<EscortFlags> escortFlags;

}  // namespace game

namespace game::EscortEvent {

/// At each record of the escort, whether or not it began or ended one.
inline constexpr sys::Event<> ESCORT_CHANGE;

}  // namespace game::EscortEvent
