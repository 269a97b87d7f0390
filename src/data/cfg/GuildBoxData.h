// The guild box: its constants, and a row for each kind of box and level.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct GuildBoxRow {
    static constexpr int kBox = 1;
    static constexpr int kHigherBox = 2;

    int type = 0;  ///< `kBox` or `kHigherBox`.
    int lev = 0;   ///< The box level, from 1.
    int boss_id = 0;
    int mon_num = 0;           ///< Monsters of the wave that follows the box's death.
    int num = 0;               ///< Experience that fills this level.
    int pos_x = 0, pos_y = 0;  ///< The model's offset in its frame on the feed screen.
    Losses cost;               ///< The higher box's price: the first entry's `num` in ingots.
    Gains call_gain;           ///< What calling the higher box brings.
    Gains att_gain;            ///< The box's rewards, as the scene panel shows them.
    Gains kill_gain;
    Gains show_gain;  ///< As the feed screen shows them.
    FIELDS(type, lev, boss_id, mon_num, num, pos_x, pos_y, cost, call_gain, att_gain, kill_gain, show_gain)

    void checkReferences() const;
};

struct GuildBoxTables {
    struct Constants {
        Constant<int> gold_mon;
        Constant<int> silver_mon;
        Constant<int> lv_cost;  ///< The feed item.
        Constant<int> guild_fund;
        Constant<std::vector<int>> gold_hurt;
        Constant<std::vector<int>> silver_hurt;
        Constant<int> auto_call;
        Constant<int> exp_gap;
        Constant<Point> box_pos;  ///< On the guild's map.
        Constant<int> gold_time;
        Constant<int> silver_time;
        Constant<int> asset_type;
        Constant<int> auto_call_time;  ///< Seconds before the activity's end at which the box calls itself.
        FIELDS(gold_mon, silver_mon, lv_cost, guild_fund, gold_hurt, silver_hurt, auto_call, exp_gap, box_pos,
               gold_time, silver_time, asset_type, auto_call_time)
    };

    Constants guildkey;
    std::vector<GuildBoxRow> guildbox;
    FIELDS(guildkey, guildbox)
};

extern const GuildBoxTables& GuildBoxData;

}  // namespace config
