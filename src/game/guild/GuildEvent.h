// What happens to the role's guild.
#pragma once

#include "sys/Event.h"

namespace game::GuildEvent {

/// The role has joined a guild.
inline constexpr sys::Event<> GUILD_ADD;

}  // namespace game::GuildEvent
