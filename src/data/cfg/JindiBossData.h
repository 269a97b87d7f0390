// The forbidden land: a boss map in floors, entered a limited number of times a day.
#pragma once

#include "data/cfg/BossRecords.h"

namespace config {

struct JindiBossTables {
    struct Settings {
        Constant<int> fun_open;
        Constant<int> default_time;
        Constant<int> mon_rage;
        Constant<int> killed_rage;
        Constant<int> max_len;
        Constant<int> timer_rage;
        Constant<int> timer_rage_time;
        Constant<int> punish_time;
        FIELDS(fun_open, default_time, mon_rage, killed_rage, max_len, timer_rage, timer_rage_time, punish_time)
    };
    struct Floor {
        int floor = 0;  ///< Its place, from 1.
        int map_id = 0;
        Conditions cond;                 ///< Its "lev" is the level needed.
        std::vector<PlacedMonster> mon;  ///< The floor's ordinary monsters.
        FIELDS(floor, map_id, cond, mon)
    };
    /// A boss by its realm key.
    struct Boss {
        PlacedMonster boss;
        std::string boss_img;  ///< A frame of the forbidden land's sheet, without ".png".
        Gains show_gain;
        FIELDS(boss, boss_img, show_gain)
    };
    struct Reset {
        Losses loss;  ///< The first one's `num` is the price in gold.
        FIELDS(loss)
    };
    struct VipAllowance {
        int count = 0;  ///< Resets allowed a day.
        FIELDS(count)
    };

    Settings DATA1;
    std::vector<Floor> DATA2;       ///< By floor, from 1.
    Rows<std::string, Boss> DATA3;  ///< By realm key.
    std::vector<Reset> DATA4;       ///< The n-th reset of a day at place n.
    Rows<int, VipAllowance> DATA5;  ///< By VIP level, 0 included.
    FIELDS(DATA1, DATA2, DATA3, DATA4, DATA5)

    void checkReferences() const;
    /// None for a floor beyond the rows.
    const Floor* floorRow(int floor) const;
    /// The price of the n-th reset of a day, from 1; none for a reset beyond the rows.
    const Reset* resetRow(int n) const;
};

extern const JindiBossTables& JindiBossData;

}  // namespace config
