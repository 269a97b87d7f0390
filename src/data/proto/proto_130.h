// Messages 13000 to 13099: the scene and what lives in it. Positions are map pixels.
#pragma once

#include "data/proto/proto_120.h"

namespace proto {

struct Step {
    uint32_t x = 0;
    uint32_t y = 0;
    FIELDS(x, y)
};

struct ObjId {
    Int64 id;
    FIELDS(id)
};

struct BuffInfo {
    Int64 caster;
    uint32_t base_id = 0;
    uint16_t lev = 0;
    uint32_t end_time = 0;
    std::vector<Attr32> effect_show;
    FIELDS(caster, base_id, lev, end_time, effect_show)
};

/// Another player, as it comes into view.
struct PlayerInfo {
    Int64 id;
    std::string name;
    uint8_t label = 0;
    uint16_t lev = 0;
    uint32_t hp = 0;
    uint32_t hp_max = 0;
    uint16_t speed = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    uint8_t sex = 0;
    uint16_t icon = 0;
    uint32_t union_ = 0;
    uint8_t move = 0;
    uint8_t atk = 0;
    uint8_t atked = 0;
    uint32_t role_fc = 0;
    uint8_t pk_red = 0;
    uint8_t status_steed = 0;
    uint16_t skin_steed = 0;
    uint16_t skin_weapon = 0;
    uint16_t skin_wing = 0;
    uint16_t skin_pet = 0;
    std::string name_pet;
    uint16_t skin_pet_weapon = 0;
    uint16_t skin_pet_wing = 0;
    uint8_t sit = 0;
    Int64 sit_id;
    uint16_t skin_fabao = 0;
    uint16_t skin_fashion = 0;
    uint16_t battle_status = 0;
    std::vector<BuffInfo> buff;
    uint16_t escort_status = 0;
    Int64 guild_id;
    std::string guild_name;
    uint8_t guild_job = 0;
    uint16_t skin_dragon_soul = 0;
    uint8_t tequan = 0;
    uint16_t title = 0;
    uint32_t team_id = 0;
    std::string marry_name;
    uint8_t marry_type = 0;
    uint8_t belong_boss = 0;
    uint32_t child_skin = 0;
    std::string child_name;
    uint32_t toy_skin = 0;
    std::string toy_name;
    uint8_t ride_double_status = 0;
    Int64 ride_double_tid;
    FIELDS(id, name, label, lev, hp, hp_max, speed, x, y, sex, icon, union_, move, atk, atked, role_fc, pk_red,
           status_steed, skin_steed, skin_weapon, skin_wing, skin_pet, name_pet, skin_pet_weapon, skin_pet_wing, sit,
           sit_id, skin_fabao, skin_fashion, battle_status, buff, escort_status, guild_id, guild_name, guild_job,
           skin_dragon_soul, tequan, title, team_id, marry_name, marry_type, belong_boss, child_skin, child_name,
           toy_skin, toy_name, ride_double_status, ride_double_tid)
};

/// Whatever has a row in the monster table, as it comes into view: doors and gatherables too.
struct MonsterInfo {
    Int64 id;
    std::string name;
    uint16_t base_id = 0;
    uint8_t btype = 0;
    uint8_t stype = 0;
    uint53 hp;
    uint53 hp_max;
    uint16_t speed = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t union_ = 0;
    uint8_t atked = 0;
    std::vector<BuffInfo> buff;
    FIELDS(id, name, base_id, btype, stype, hp, hp_max, speed, x, y, union_, atked, buff)
};

/// The player uses a door or a gatherable.
struct P13000 {
    Int64 id;
    MESSAGE(P13000, id)
};

/// Moves the player to another scene.
struct U13001 {
    uint32_t map_base_id = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    MESSAGE(U13001, map_base_id, x, y)
};

/// The scene has started.
struct P13002 {
    MESSAGE(P13002)
};

/// The scene was entered when `res` is 1; `map_id` is its instance.
struct U13003 {
    uint8_t res = 0;
    Int64 map_id;
    MESSAGE(U13003, res, map_id)
};

/// Where the player is going: 1 on foot, 3 by a jump, 5 by a flight.
struct P13010 {
    uint8_t move_type = 0;
    std::vector<Step> steps;
    MESSAGE(P13010, move_type, steps)
};

/// Where the player is.
struct P13011 {
    uint32_t x = 0;
    uint32_t y = 0;
    MESSAGE(P13011, x, y)
};

/// Where another player is going.
struct U13012 {
    Int64 role_id;
    uint8_t move_type = 0;
    std::vector<Step> steps;
    MESSAGE(U13012, role_id, move_type, steps)
};

/// Puts the player back.
struct U13013 {
    uint32_t x = 0;
    uint32_t y = 0;
    MESSAGE(U13013, x, y)
};

/// Leaves the boss or activity scene that the player is in.
struct P13014 {
    MESSAGE(P13014)
};

/// A player comes into view. A single record travels as its bare fields.
struct U13021 {
    PlayerInfo player;
    MESSAGE(U13021, player)
};

/// A player leaves the view.
struct U13022 {
    Int64 id;
    MESSAGE(U13022, id)
};

struct U13023 {
    std::vector<PlayerInfo> role_list;
    MESSAGE(U13023, role_list)
};

struct U13024 {
    std::vector<ObjId> role_list;
    MESSAGE(U13024, role_list)
};

/// A monster comes into view.
struct U13025 {
    MonsterInfo monster;
    MESSAGE(U13025, monster)
};

/// A monster leaves the view.
struct U13026 {
    Int64 id;
    MESSAGE(U13026, id)
};

struct U13027 {
    std::vector<MonsterInfo> mon_list;
    MESSAGE(U13027, mon_list)
};

struct U13028 {
    std::vector<ObjId> mon_list;
    MESSAGE(U13028, mon_list)
};

/// A player dies.
struct U13029 {
    Int64 rid;
    MESSAGE(U13029, rid)
};

/// A monster dies.
struct U13030 {
    Int64 id;
    MESSAGE(U13030, id)
};

/// A player revives.
struct U13031 {
    Int64 rid;
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t hp = 0;
    MESSAGE(U13031, rid, x, y, hp)
};

/// A monster walks, one cell a step.
struct U13038 {
    Int64 id;
    uint8_t move_type = 0;
    std::vector<Step> steps;
    MESSAGE(U13038, id, move_type, steps)
};

/// A monster speaks.
struct U13039 {
    uint32_t id = 0;
    uint16_t talk_id = 0;
    MESSAGE(U13039, id, talk_id)
};

/// The object `effect_id` gains a buff.
struct U13040 {
    Int64 effect_id;
    Int64 caster;
    uint32_t base_id = 0;
    uint16_t lev = 0;
    uint32_t end_time = 0;
    std::vector<Attr32> effect_show;
    MESSAGE(U13040, effect_id, caster, base_id, lev, end_time, effect_show)
};

/// Its buff changes.
struct U13041 {
    Int64 effect_id;
    uint32_t base_id = 0;
    uint32_t end_time = 0;
    std::vector<Attr32> effect_show;
    MESSAGE(U13041, effect_id, base_id, end_time, effect_show)
};

/// Its buff ends.
struct U13042 {
    Int64 effect_id;
    Int64 caster;
    uint32_t base_id = 0;
    MESSAGE(U13042, effect_id, caster, base_id)
};

/// Attributes of an object change.
struct U13043 {
    Int64 id;
    std::vector<Attr32> elems;
    MESSAGE(U13043, id, elems)
};

struct U13044 {
    Int64 id;
    std::vector<AttrStr> elems;
    MESSAGE(U13044, id, elems)
};

struct U13045 {
    Int64 id;
    std::vector<Attr64> elems;
    MESSAGE(U13045, id, elems)
};

/// A scene boss's health and shield; the shield shows while `absorb` is above 0.
struct U13046 {
    uint32_t boss_id = 0;
    Int64 mon_id;  ///< The scene object's server id.
    uint32_t hp = 0;
    uint32_t hp_max = 0;
    uint32_t absorb = 0;
    uint32_t absorb_max = 0;
    MESSAGE(U13046, boss_id, mon_id, hp, hp_max, absorb, absorb_max)
};

struct BossHurt {
    Int64 id;
    std::string name;
    uint32_t hurt = 0;
    FIELDS(id, name, hurt)
};

/// The damage ranking of boss `f_id` (a rank-boss or world-boss row), in place order.
struct U13047 {
    uint32_t f_id = 0;
    std::vector<BossHurt> list;
    MESSAGE(U13047, f_id, list)
};

/// The player's own place and damage.
struct U13048 {
    uint8_t rank = 0;
    uint32_t hurt = 0;
    MESSAGE(U13048, rank, hurt)
};

/// Not handled.
struct U13049 {
    struct Item {
        uint32_t base_id = 0;
        uint8_t bind = 0;
        uint16_t quality = 0;
        FIELDS(base_id, bind, quality)
    };

    std::vector<Item> list;
    MESSAGE(U13049, list)
};

/// A scene countdown to the server time `sec`.
struct U13050 {
    static constexpr int kSilent = 1;  ///< Shows no text.
    static constexpr int kBeforeFight = 2;
    static constexpr int kSceneCloses = 3;  ///< Automatic battle stops with it.

    uint32_t id = 0;  ///< Not used.
    uint8_t type = 0;
    uint32_t sec = 0;
    MESSAGE(U13050, id, type, sec)
};

/// The driver of a shared mount moves the player.
struct U13052 {
    uint8_t move_type = 0;
    std::vector<Step> steps;
    MESSAGE(U13052, move_type, steps)
};

/// Chanted skills about to land: each marks its point on the ground until `end_ms`, server time in milliseconds.
struct U13051 {
    struct Warning {
        uint32_t skill_id = 0;
        uint32_t x = 0;
        uint32_t y = 0;
        uint53 end_ms;
        FIELDS(skill_id, x, y, end_ms)
    };

    std::vector<Warning> list;
    MESSAGE(U13051, list)
};

/// Not handled.
struct U13053 {
    uint32_t x = 0;
    uint32_t y = 0;
    MESSAGE(U13053, x, y)
};

}  // namespace proto
