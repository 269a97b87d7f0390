// What changes in the god of wealth's event. None carries anything: the scene panel reads the event's model.
#pragma once

#include "sys/Event.h"

namespace game::MammonEvent {

/// The top gainer of bound gold.
inline constexpr sys::Event<> GOLD_BIND_INFO;
/// When the next boys come.
inline constexpr sys::Event<> MONSTER_REFRESH_TIME;
/// When the boys in the map go.
inline constexpr sys::Event<> MONSTER_CLEAR_TIME;
/// Boys left.
inline constexpr sys::Event<> SURPLUS_NUM;
inline constexpr sys::Event<> BOSS_HP_INFO;
/// Kills of a kill task.
inline constexpr sys::Event<> TASK_INFO;
inline constexpr sys::Event<> UPDATE_COPPER;

}  // namespace game::MammonEvent
