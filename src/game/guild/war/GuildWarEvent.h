// What happens in the war between guilds. Each comes after the model has taken the report, so listeners read the
// model.
#pragma once

#include "data/proto/proto_212.h"
#include "sys/Event.h"

namespace game::GuildWarEvent {

/// How the war stands, and the guilds of its tiers.
inline constexpr sys::Event<> ENTER_INFO;
inline constexpr sys::Event<> TOTEMS_INFO;
/// Who holds the totem.
inline constexpr sys::Event<> TOTEMS_HOLD_NAME;
/// The guilds on the war's map.
inline constexpr sys::Event<> GUILD_INFO;
/// The player's score and goods.
inline constexpr sys::Event<> PERSONAL_INFO;
/// The player's kill streak.
inline constexpr sys::Event<> LIANSHA_INFO;
/// Where the bases and the totem stand.
inline constexpr sys::Event<> POS_INFO;
/// The server has said from where to attack a base.
inline constexpr sys::Event<proto::U21213> GET_NEAR_POS_INFO;

}  // namespace game::GuildWarEvent
