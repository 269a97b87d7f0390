// What happens to the player's skills and their shortcut slots.
#pragma once

#include "sys/Event.h"

namespace game::SkillEvent {

/// The whole list of learned skills has arrived.
inline constexpr sys::Event<> SKILL_INIT;
/// One skill has been learned or has a new level.
inline constexpr sys::Event<> SKILL_UPDATE;
/// (skill id): the player has cast it, and its cooldown has begun.
inline constexpr sys::Event<int> SKILL_USE;

}  // namespace game::SkillEvent

namespace game::ShortcutEvent {

inline constexpr sys::Event<> UPDATE;

}  // namespace game::ShortcutEvent
