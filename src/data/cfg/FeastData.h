// The cross-server feast: its constants, the grades of feast a player may hold, and what the scene's four kinds of
// specialty give.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// A pair of numbers of the constants: a weight and a gatherable, or a point.
struct FeastPair {
    int a = 0;
    int b = 0;
    FIELDS(a, b)
};

struct FeastGradeRow {
    std::string name;
    int type = 0;      ///< The grade, 1 to 3, equal to the row's place.
    Losses desk_loss;  ///< Only the first counts: gold (1), bound gold (2) or anything else.
    Gains desk_gain;   ///< What holding it brings; the card shows four.
    FIELDS(name, type, desk_loss, desk_gain)
};

struct FeastGiftRow {
    int id = 0;  ///< 1 the small gift bag to 4 the luxury pack.
    Gains gain;
    FIELDS(id, gain)
};

struct FeastTables {
    /// The server's; the client reads none of them.
    struct Constants {
        Constant<int> fun_open;
        Constant<int> map_id;
        Constant<std::vector<FeastPair>> pearl_mon;  ///< Weights and gatherables of the specialties.
        Constant<int> pearl_gap;                     ///< Seconds between two specialties coming up.
        Constant<int> pearl_count;                   ///< Specialties standing at once.
        Constant<int> swim_exp_gap;                  ///< Seconds between two grants of experience.
        Constant<std::vector<FeastPair>> enter_pos;  ///< Where players come in.
        Constant<int> pearl_max;                     ///< Gathers a day.
        Constant<int> banquet_max;                   ///< Eats a day.
        Constant<int> buy_banquet_max;               ///< Feasts held a day.
        Constant<int> gm_banquet_num;
        FIELDS(fun_open, map_id, pearl_mon, pearl_gap, pearl_count, swim_exp_gap, enter_pos, pearl_max, banquet_max,
               buy_banquet_max, gm_banquet_num)
    };

    Constants DATA0;
    std::vector<FeastGradeRow> DATA3;
    std::vector<FeastGiftRow> DATA4;
    FIELDS(DATA0, DATA3, DATA4)

    /// The grade's row; null for a grade that the table lacks.
    const FeastGradeRow* grade(int type) const;
};

extern const FeastTables& FeastData;

}  // namespace config
