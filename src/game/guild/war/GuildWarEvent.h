// What happens in the war between guilds.
#pragma once

#include "data/proto/proto_212.h"
#include "sys/Event.h"

namespace game::GuildWarEvent {

/// The server has said from where to attack a base.
inline constexpr sys::Event<proto::U21213> GET_NEAR_POS_INFO;

}  // namespace game::GuildWarEvent
