// Messages 31000 to 31099: the bosses of the secret realm (31001 to 31009, with the health and tokens that all three
// realms share), of the demon realm (31051 to 31055) and of the cross-server illusion realm (31061 to 31065).
#pragma once

#include "data/wire/Message.h"

namespace proto {

struct BossKill {
    std::string name;  ///< The killer's.
    uint32_t kill_time = 0;
    FIELDS(name, kill_time)
};

/// A boss of a realm or of the forbidden land, named by its floor and its number on that floor.
struct RealmBossEntry {
    uint8_t floor = 0;
    uint8_t id = 0;
    uint32_t end_time = 0;  ///< When it respawns; it is up while this is not later than the server time.
    std::vector<BossKill> kill_his;
    FIELDS(floor, id, end_time, kill_his)
};

/// A player listed on the boss of a realm scene.
struct RealmBossOwner {
    Int64 rid;
    std::string name;
    FIELDS(rid, name)
};

/// Asks for the secret realm's bosses.
struct P31001 {
    MESSAGE(P31001)
};

struct U31002 {
    std::vector<RealmBossEntry> list;
    MESSAGE(U31002, list)
};

/// Challenges a secret-realm boss.
struct P31003 {
    uint8_t floor = 0;
    uint8_t id = 0;
    MESSAGE(P31003, floor, id)
};

/// Asks for the boss of the secret-realm scene that the player is in.
struct P31004 {
    MESSAGE(P31004)
};

/// The boss of the current scene: `time` is when it respawns.
struct U31005 {
    uint8_t floor = 0;
    uint8_t id = 0;
    uint32_t time = 0;
    std::vector<RealmBossOwner> list;
    MESSAGE(U31005, floor, id, time, list)
};

/// Asks for the health of the current realm boss, in any of the three realms.
struct P31006 {
    MESSAGE(P31006)
};

/// The health of the current realm boss: `hp` 0 is killed.
struct U31007 {
    uint32_t hp_max = 0;
    uint32_t hp = 0;
    MESSAGE(U31007, hp_max, hp)
};

/// A realm's tokens; while none is left its monsters are no enemies.
struct U31008 {
    static constexpr int kMijing = 1;
    static constexpr int kHuanjing = 3;

    uint8_t type = 0;
    uint16_t token = 0;
    MESSAGE(U31008, type, token)
};

/// Asks for the tokens of realm `type`, 1 or 3.
struct P31009 {
    uint8_t type = 0;
    MESSAGE(P31009, type)
};

/// Asks for the demon realm's bosses.
struct P31051 {
    MESSAGE(P31051)
};

struct U31052 {
    std::vector<RealmBossEntry> list;
    MESSAGE(U31052, list)
};

/// Challenges a demon-realm boss.
struct P31053 {
    uint8_t floor = 0;
    uint8_t id = 0;
    MESSAGE(P31053, floor, id)
};

/// Asks for the boss of the demon-realm scene that the player is in.
struct P31054 {
    MESSAGE(P31054)
};

struct U31055 {
    uint8_t floor = 0;
    uint8_t id = 0;
    uint32_t time = 0;
    std::vector<RealmBossOwner> list;
    MESSAGE(U31055, floor, id, time, list)
};

/// Asks for the illusion realm's bosses.
struct P31061 {
    MESSAGE(P31061)
};

struct U31062 {
    std::vector<RealmBossEntry> list;
    MESSAGE(U31062, list)
};

/// Challenges an illusion-realm boss.
struct P31063 {
    uint8_t floor = 0;
    uint8_t id = 0;
    MESSAGE(P31063, floor, id)
};

/// Asks for the boss of the illusion-realm scene that the player is in.
struct P31064 {
    MESSAGE(P31064)
};

struct U31065 {
    uint8_t floor = 0;
    uint8_t id = 0;
    uint32_t time = 0;
    std::vector<RealmBossOwner> list;
    MESSAGE(U31065, floor, id, time, list)
};

}  // namespace proto
