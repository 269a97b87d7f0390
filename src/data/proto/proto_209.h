// Messages 20900 to 20999: the guild battle.
#pragma once

#include "data/proto/proto_160.h"
#include "data/proto/proto_173.h"
#include "data/wire/Message.h"

namespace proto {

/// Enters the battle while it runs; the answer is the change of scene.
struct P20900 {
    MESSAGE(P20900)
};

/// Asks who leads the guild that won the last battle.
struct P20901 {
    MESSAGE(P20901)
};

struct U20902 {
    Int64 rid;
    std::string name;               ///< Empty while there is none.
    std::vector<ShowArg> show_arg;  ///< Its looks, by attribute number.
    MESSAGE(U20902, rid, name, show_arg)
};

/// Asks for the ranking of the guilds.
struct P20903 {
    MESSAGE(P20903)
};

struct GuildBattleRank {
    std::string name;
    uint8_t rank = 0;
    uint32_t score = 0;
    FIELDS(name, rank, score)
};

/// The guilds by score, best first.
struct U20904 {
    std::vector<GuildBattleRank> rank;
    MESSAGE(U20904, rank)
};

/// The boss of the player's zone.
struct U20905 {
    uint32_t base_id = 0;
    std::string name;
    uint32_t hp = 0;
    uint32_t hp_max = 0;
    MESSAGE(U20905, base_id, name, hp, hp_max)
};

/// Asks who has hurt the boss most.
struct P20906 {
    MESSAGE(P20906)
};

struct U20907 {
    struct Hurt {
        std::string name;
        uint32_t hurt = 0;
        FIELDS(name, hurt)
    };

    uint32_t hurt_self = 0;
    std::vector<Hurt> rank;  ///< Best first.
    MESSAGE(U20907, hurt_self, rank)
};

/// The war zone that the player is in.
struct U20908 {
    uint8_t area_no = 0;
    MESSAGE(U20908, area_no)
};

/// The player's own score.
struct U20909 {
    uint32_t score = 0;
    MESSAGE(U20909, score)
};

/// The score of the player's guild.
struct U20910 {
    uint32_t score = 0;
    MESSAGE(U20910, score)
};

/// Asks for the rankings of the zone and of all zones, which come as 20912 and 20913 in either order.
struct P20911 {
    MESSAGE(P20911)
};

/// The guilds of the player's zone by score.
struct U20912 {
    std::vector<GuildBattleRank> rank;
    MESSAGE(U20912, rank)
};

/// The guilds of all zones by score.
struct U20913 {
    std::vector<GuildBattleRank> rank;
    MESSAGE(U20913, rank)
};

/// The first guild of the player's zone.
struct U20914 {
    std::string name;
    uint32_t score = 0;
    MESSAGE(U20914, name, score)
};

/// The first guild of all zones.
struct U20915 {
    std::string name;
    uint32_t score = 0;
    MESSAGE(U20915, name, score)
};

/// The flags that are out in the zone; none while the boss lives.
struct U20916 {
    struct Flag {
        uint8_t flag = 0;  ///< From `P20917::kFirstFlag`, as its goal is numbered.
        Int64 rid;         ///< The carrier; zero while it lies on the ground.
        Int64 gid;         ///< The carrier's guild.
        Int64 mon_id;      ///< The object on the ground.
        uint32_t x = 0, y = 0;
        FIELDS(flag, rid, gid, mon_id, x, y)
    };

    std::vector<Flag> list;
    MESSAGE(U20916, list)
};

/// Asks where to go.
struct P20917 {
    // The goals that `type` names, which the client's automatic battle and the server share.
    static constexpr uint8_t kMonsters = 0;
    static constexpr uint8_t kBoss = 1;
    /// The flags are numbered from this one on, and a flag's goal is its number.
    static constexpr uint8_t kFirstFlag = 2;
    static constexpr uint8_t kFlags = 3;

    /// Whether a number names one of the flags.
    static constexpr bool isFlag(int number) { return number >= kFirstFlag && number < kFirstFlag + kFlags; }

    uint8_t type = 0;
    MESSAGE(P20917, type)
};

struct U20918 {
    uint32_t x = 0, y = 0;
    MESSAGE(U20918, x, y)
};

/// The war zones and how many players each holds.
struct U20919 {
    struct Zone {
        uint8_t area_no = 0;
        uint16_t role_num = 0;
        FIELDS(area_no, role_num)
    };

    std::vector<Zone> list;
    MESSAGE(U20919, list)
};

/// Moves to another war zone.
struct P20920 {
    uint8_t area_no = 0;
    MESSAGE(P20920, area_no)
};

/// Items of the battle; the client reads none of them.
struct U20921 {
    std::vector<ItemEntry> list;
    MESSAGE(U20921, list)
};

/// When the zone brings out its boss again; 0 for no time.
struct U20922 {
    uint32_t ts = 0;
    MESSAGE(U20922, ts)
};

}  // namespace proto
