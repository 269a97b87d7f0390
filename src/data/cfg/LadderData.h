// The rules of the ladder: its settings, the zones by role level, the grades by season score, the zones' rank rewards
// and the daily boxes of the grades.
#pragma once

#include <string>
#include <vector>

#include "data/cfg/Records.h"

namespace config {

/// A band of role levels with a rank list and rewards of its own.
struct LadderZone {
    int lev_s = 0;    ///< The lowest role level of the zone.
    int lev_e = 0;    ///< The highest.
    int rank_id = 0;  ///< The zone's board at the rank service, and the `type` of its rank rewards.
    Gains ten_gain;
    FIELDS(lev_s, lev_e, rank_id, ten_gain)
};

/// One of the 35 grades, in ascending order of score.
struct LadderGrade {
    int idx = 0;    ///< Its place, from 1.
    int jifen = 0;  ///< The lowest score of the grade.
    int lev = 0;    ///< The tier, 1 to 7.
    std::string name;
    int step = 0;  ///< 1 to 5 within the tier.
    FIELDS(idx, jifen, lev, name, step)
};

/// What a band of places of a zone's board is paid at the season's close.
struct LadderRankReward {
    int type = 0;  ///< The zone's `rank_id`.
    int s_rank = 0;
    int e_rank = 0;
    Gains gain;
    FIELDS(type, s_rank, e_rank, gain)
};

/// The daily box of a tier in a zone, by "zone_tier".
struct LadderBox {
    std::string box_res;       ///< A frame of the ladder's sheet, without ".png".
    std::string box_name_res;  ///< Likewise.
    Gains gain;
    FIELDS(box_res, box_name_res, gain)
};

struct LadderTables {
    struct Constants {
        Constant<std::vector<int>> start_date;
        Constant<int> zone_time;
        Constant<int> jifen_ratio;
        Constant<int> match_time;
        Constant<int> max_match_time;  ///< Seconds that the matching waits before it leaves the queue.
        Constant<int> map_id;
        Constant<std::vector<Point>> enter_pos;  ///< The two fighters' start points, the left one first.
        Constant<int> ready_time;
        Constant<int> fight_time;  ///< Seconds of the fight; before them the fight is getting ready.
        Constant<int> fight_max;   ///< The day's challenges that count.
        Constant<int> match_max;
        FIELDS(start_date, zone_time, jifen_ratio, match_time, max_match_time, map_id, enter_pos, ready_time,
               fight_time, fight_max, match_max)
    };

    Constants DATA1;
    Rows<int, LadderZone> DATA2;   ///< By zone number, from 1.
    Rows<int, LadderGrade> DATA3;  ///< By `idx`.
    std::vector<LadderRankReward> DATA5;
    Rows<std::string, LadderBox> DATA6;  ///< By `boxKey`.
    FIELDS(DATA1, DATA2, DATA3, DATA5, DATA6)

    static std::string boxKey(int64_t zone, int64_t tier);

    /// Null for a zone that the table lacks, such as 0 below every zone.
    const LadderZone* findZone(int64_t zone) const { return DATA2.find(zone); }
    /// Null for a box that the table lacks.
    const LadderBox* findBox(int64_t zone, int64_t tier) const { return DATA6.find(boxKey(zone, tier)); }
    void checkReferences() const;
};

extern const LadderTables& LadderData;

}  // namespace config
