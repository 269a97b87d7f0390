// What changes in the guild box. None carries anything: the listeners read the box's model.
#pragma once

#include "sys/Event.h"

namespace game::GuildBoxEvent {

/// The whole box, or its state, has been reported.
inline constexpr sys::Event<> GUILD_BOX_STATE;
inline constexpr sys::Event<> GUILD_BOX_BOSS_INFO;
inline constexpr sys::Event<> GUILD_MONSTER_NUM;
/// The caller of the higher box and the name shown while it may be called.
inline constexpr sys::Event<> GUILD_CALL_INFO;
/// The box's level and fed experience.
inline constexpr sys::Event<> GUILD_BOX_LVL_INFO;
inline constexpr sys::Event<> GUILD_BOX_SCENE_EXP;
/// The end of the monster wave.
inline constexpr sys::Event<> GUILD_BOX_END_TIME;

}  // namespace game::GuildBoxEvent
