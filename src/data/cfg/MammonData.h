// The god of wealth's event: its boss and boys, where the boss stands, the rest of the request for a boy's place, the
// rewards that its entry page shows, and the four kill tasks of every player in its map.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct MammonTask {
    int mon_id = 0;
    int num = 0;  ///< Kills that finish it.
    Gains gain;
    Point pos;  ///< Where its monsters are, in the event's map.
    FIELDS(mon_id, num, gain, pos)

    void checkReferences() const;
};

struct MammonTables {
    struct Settings {
        Constant<std::vector<int>> mon_id;  ///< The boss, then the money-scattering boy.
        Constant<Point> boss_xy;
        Constant<int> sancai_pos_cd;  ///< Seconds between two requests for a boy's place.
        Constant<Gains> ui_show_gain;
        // The server's: how the boys come, run and go, and the event's map, length and level.
        Constant<std::string> boss_timer;
        Constant<std::vector<int>> sudhana_rand;
        Constant<int> map;
        Constant<std::string> safe_xy;
        Constant<int> radius;
        Constant<int> sancai_num;
        Constant<int> sancai_warn;
        Constant<int> sancai_clear;
        Constant<int> sancai_run;
        Constant<std::vector<int>> sancai_buff;
        Constant<int> last_time;
        Constant<int> lv_limit;
        Constant<int> settlement_time;
        Constant<int> asset_type;
        FIELDS(mon_id, boss_xy, sancai_pos_cd, ui_show_gain, boss_timer, sudhana_rand, map, safe_xy, radius, sancai_num,
               sancai_warn, sancai_clear, sancai_run, sancai_buff, last_time, lv_limit, settlement_time, asset_type)

        void checkReferences() const;
    };

    Settings mammon;
    std::vector<MammonTask> task;  ///< In task order: the first is task 1.
    FIELDS(mammon, task)
};

extern const MammonTables& MammonData;

}  // namespace config
