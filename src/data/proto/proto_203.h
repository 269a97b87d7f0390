// Messages 20300 to 20399: the share boss, which a player summons and guild members help to kill.
#pragma once

#include "data/proto/proto_160.h"
#include "data/wire/Message.h"

namespace proto {

/// Asks for the player's own share boss.
struct P20300 {
    MESSAGE(P20300)
};

/// One hit on a share boss.
struct ShareBossHit {
    Int64 rid;
    std::string name;
    uint32_t hurt = 0;  ///< Shown divided by 100.
    uint32_t ts = 0;
    FIELDS(rid, name, hurt, ts)
};

/// The player's own share boss.
struct U20301 {
    static constexpr int kPresent = 0;
    static constexpr int kKilled = 1;
    static constexpr int kEscaped = 2;

    uint8_t status = 0;
    uint32_t ts = 0;       ///< When a present boss runs away.
    uint32_t base_id = 0;  ///< Its monster, and its `ShareBossData.DATA3` row; 0 for none.
    uint32_t hp = 0;
    uint32_t hp_max = 0;
    uint8_t step = 0;
    uint8_t quality = 0;  ///< 1 to 6.
    std::vector<ShareBossHit> log;
    MESSAGE(U20301, status, ts, base_id, hp, hp_max, step, quality, log)
};

/// Enters the scene of the player's own share boss.
struct P20302 {
    MESSAGE(P20302)
};

/// Joins another player's share boss with what its help link carries, unchanged.
struct P20303 {
    Int64 rid;
    Int64 gid;
    uint32_t count = 0;
    MESSAGE(P20303, rid, gid, count)
};

/// Summons a share boss with the summon item.
struct P20304 {
    MESSAGE(P20304)
};

/// How a share-boss fight ended.
struct U20305 {
    uint8_t type = 0;        ///< 1, 2 or 3 picks the banner; 3 also shows `help_count`.
    uint8_t dmg_per = 0;     ///< The player's share of the damage, in percent.
    uint8_t help_count = 0;  ///< Assists the player can still receive.
    std::vector<ItemEntry> list;
    MESSAGE(U20305, type, dmg_per, help_count, list)
};

/// Calls the guild for help against the own share boss.
struct P20306 {
    MESSAGE(P20306)
};

/// Asks for the share boss's online record.
struct P20307 {
    MESSAGE(P20307)
};

/// The share boss's online record; the client keeps nothing of it.
struct U20308 {
    uint32_t ts = 0;
    MESSAGE(U20308, ts)
};

/// The share boss's online claim; nothing sends it.
struct P20309 {
    MESSAGE(P20309)
};

/// The share boss of the fight that the player is in.
struct U20310 {
    static constexpr int kOwn = 1;  ///< Any other type: the player helps.

    uint32_t base_id = 0;
    uint8_t step = 0;
    uint8_t quality = 0;
    uint8_t type = 0;
    std::string name;
    MESSAGE(U20310, base_id, step, quality, type, name)
};

}  // namespace proto
