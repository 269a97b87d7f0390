// Messages 17300 to 17399: information about other players.
#pragma once

#include "data/wire/Message.h"

namespace proto {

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
    MESSAGE(U17302, rid, name, lev, sex, icon, vip, fc, guild_name, partner_name, dmg, defence, hp_max, critrate,
            tenacity, hitrate, evasion, dmg_enhance, dmg_reduce, crit_enhance, crit_reduce, pk, charm, show_arg)
};

}  // namespace proto
