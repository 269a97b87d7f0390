// What the boss controller tells the lobbies, the boss scene's panels and the rest of the client. A payload that is a
// message is the record as it came.
#pragma once

#include "data/proto/proto_130.h"
#include "data/proto/proto_204.h"
#include "data/proto/proto_206.h"
#include "data/proto/proto_310.h"
#include "data/proto/proto_316.h"
#include "sys/Event.h"

namespace game::BossEvent {

inline constexpr sys::Event<> SYNC_SHARE_BOSS_DATA;
inline constexpr sys::Event<> SYNC_SHARE_BOSS_FIGHT_INFO;
inline constexpr sys::Event<proto::U20401> SYNC_RANK_BOSS_LIST;

inline constexpr sys::Event<proto::U20601> SYNC_WORLD_BOSS_LIST;
inline constexpr sys::Event<proto::U20604> SYNC_WORLD_MAX_HURT;
inline constexpr sys::Event<> SYNC_WORLDBOSS_TOKEN;

inline constexpr sys::Event<proto::U13047> SYNC_BOSS_HURT_LIST;
inline constexpr sys::Event<proto::U13048> SYNC_BOSS_MY_HURT;
inline constexpr sys::Event<proto::U13050> SYNC_BOSS_COUNTDOWN_TIME;

inline constexpr sys::Event<proto::U31002> SYNC_MIJING_BOSS_LIST;
inline constexpr sys::Event<proto::U31005> SYNC_MIJING_BOSS_INFO;
/// The health of the boss of any of the three realms.
inline constexpr sys::Event<proto::U31007> SYNC_MIJING_BOSS_HP;
inline constexpr sys::Event<> SYNC_MIJING_TOKEN;
inline constexpr sys::Event<proto::U31052> SYNC_MOJING_BOSS_LIST;
inline constexpr sys::Event<proto::U31055> SYNC_MOJING_BOSS_INFO;
inline constexpr sys::Event<proto::U31062> SYNC_HUANJING_BOSS_LIST;
inline constexpr sys::Event<proto::U31065> SYNC_HUANJING_BOSS_INFO;
inline constexpr sys::Event<> SYNC_HUANJING_TOKEN;

inline constexpr sys::Event<proto::U31601> SYNC_JINDI_BOSS_LIST;
inline constexpr sys::Event<> SYNC_JINDI_BOSS_INFO;
inline constexpr sys::Event<> SYNC_JINDI_BOSS_RAGE;
inline constexpr sys::Event<> SYNC_JINDI_BOSS_ENTERDATA;
inline constexpr sys::Event<> SYNC_JINDI_BOSS_TIME;

}  // namespace game::BossEvent
