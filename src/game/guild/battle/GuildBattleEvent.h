// What the server reports of the guild battle, for its screens.
#pragma once

#include "data/proto/proto_209.h"
#include "sys/Event.h"

namespace game::GuildBattleEvent {

/// Who leads the guild that won the last battle.
inline constexpr sys::Event<proto::U20902> FIRST_CHIEF;
/// The guilds by score.
inline constexpr sys::Event<proto::U20904> Main_RANK;
inline constexpr sys::Event<proto::U20905> BOSS_INFO;
inline constexpr sys::Event<proto::U20907> BOSS_HURT_RANK;
inline constexpr sys::Event<proto::U20908> AREA_NUM;
inline constexpr sys::Event<proto::U20909> MY_SCORE;
inline constexpr sys::Event<proto::U20910> GUILD_SCORE;
/// Both rankings, once both have come: the zone's, then all zones'.
inline constexpr sys::Event<proto::U20912, proto::U20913> RANK_INFO;
inline constexpr sys::Event<proto::U20914> ZONE_NUMBER_ONE;
inline constexpr sys::Event<proto::U20915> ALL_NUMBER_ONE;
inline constexpr sys::Event<proto::U20916> FLAG_INFO;
/// When the zone brings out its boss again.
inline constexpr sys::Event<proto::U20922> REFRESH_TIME;

}  // namespace game::GuildBattleEvent
