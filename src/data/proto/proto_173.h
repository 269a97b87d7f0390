// Messages 17300 to 17399: information about other players.
#pragma once

#include "data/proto/proto_160.h"
#include "data/wire/Message.h"

namespace proto {

/// Asks about another player: 0 the name and looks (U17304), 1 the tabs that the player has (U17301), 2 the full
/// record (U17302), line + 2 one advancement line (U17303).
struct P17300 {
    Int64 rid;
    uint8_t type = 0;
    MESSAGE(P17300, rid, type)
};

/// The player's information tabs: 2 the role, line + 2 advancement line `line`.
struct U17301 {
    struct Tab {
        uint8_t id = 0;
        FIELDS(id)
    };
    Int64 rid;
    std::vector<Tab> type_list;
    MESSAGE(U17301, rid, type_list)
};

/// One of a player's looks, by its attribute's number.
struct ShowArg {
    uint8_t key = 0;
    uint32_t value = 0;
    FIELDS(key, value)
};

/// A player's full record.
struct U17302 {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint16_t icon = 0;
    uint8_t vip = 0;
    uint32_t fc = 0;
    std::string guild_name;
    std::string partner_name;
    uint32_t dmg = 0, defence = 0, hp_max = 0, critrate = 0, tenacity = 0, hitrate = 0, evasion = 0;
    uint32_t dmg_enhance = 0, dmg_reduce = 0, crit_enhance = 0, crit_reduce = 0;  ///< Tenths of a per cent.
    uint32_t pk = 0, charm = 0;
    std::vector<ShowArg> show_arg;
    std::vector<ItemEntry> eqm_list;  ///< The worn pieces; `pos` is the slot, 1 to 10.
    MESSAGE(U17302, rid, name, lev, sex, icon, vip, fc, guild_name, partner_name, dmg, defence, hp_max, critrate,
            tenacity, hitrate, evasion, dmg_enhance, dmg_reduce, crit_enhance, crit_reduce, pk, charm, show_arg,
            eqm_list)
};

/// One advancement line of the player; `type` is the line, 1 to 7.
struct U17303 {
    struct Skill {
        uint32_t skill_id = 0;
        uint8_t skill_lv = 0;  ///< 0 for a skill not yet learnt.
        FIELDS(skill_id, skill_lv)
    };
    Int64 rid;
    uint8_t type = 0;
    uint8_t step = 0;  ///< From 1.
    uint16_t skin_id = 0;
    std::vector<Skill> skills;
    std::vector<ItemEntry> items;  ///< The worn appearance pieces; `pos` is the slot, 1 to 3.
    uint16_t cz_num = 0;           ///< Growth items used.
    uint16_t zz_num = 0;           ///< Qualification items used.
    MESSAGE(U17303, rid, type, step, skin_id, skills, items, cz_num, zz_num)
};

/// The player's name and looks.
struct U17304 {
    Int64 rid;
    std::string name;
    std::vector<ShowArg> show_arg;
    MESSAGE(U17304, rid, name, show_arg)
};

}  // namespace proto
