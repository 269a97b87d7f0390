// Role rebirth, beauty rebirth and the beauty companions.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct RebirthSource {
    std::string desc;
    int value = 0;  ///< The rebirth experience that it gives.
    std::optional<Jump> jump_id;
    FIELDS(desc, value, jump_id)
};

/// A level of beauty rebirth or of one beauty's growth.
struct GrowthLevel {
    Conditions conds;
    Losses loss;
    Attrs attr;     ///< The totals at this level.
    int ratio = 0;  ///< A beauty's chance, in thousandths, of breaking through into the stage that this row opens.
    FIELDS(conds, loss, attr, ratio)
};

/// A beauty's growth: her rows by stage and level, "1_0" to "1_10", then "2_0" and on.
using GrowthLine = Rows<std::string, GrowthLevel>;

struct RebirthStep {
    int dun_id = 0;  ///< The dungeon that leads to the next step.
    Attrs attr;
    int title_id = 0;
    std::string open_desc;
    FIELDS(dun_id, attr, title_id, open_desc)

    void checkReferences() const;
};

struct BeautyRow {
    int id = 0;
    int index = 0;  ///< The display order.
    std::string name;
    std::string model_id;  ///< The folder and file name of her skeleton under "res/spine/".
    int step = 0;          ///< The key of her growth in `DATA8`.
    Losses loss;           ///< The first entry is the token that activates her.
    int skill_id = 0;
    Point offset;     ///< Of her skeleton in the beauty window.
    int scale = 100;  ///< Per cent.
    FIELDS(id, index, name, model_id, step, loss, skill_id, offset, scale)

    void checkReferences() const;
};

struct LevStepTables {
    struct Constants {
        Constant<int> find_val;        ///< Missed experience bought back with one gold.
        Constant<int> exp_intv;        ///< Seconds.
        Constant<int> exp_count_gold;  ///< Paid draws a day.
        FIELDS(find_val, exp_intv, exp_count_gold)
    };
    struct Milestone {
        Gains gain;
        FIELDS(gain)
    };

    Rows<int, RebirthSource> DATA1;
    Rows<int, Rows<int, GrowthLevel>> DATA2;  ///< Beauty rebirth, by step from 0 and level from 0 to 10.
    Rows<int, RebirthStep> DATA3;             ///< Role rebirth, by step from 0.
    Constants DATA4;
    Rows<int, Milestone> DATA5;  ///< By the points to reach.
    Rows<int, BeautyRow> DATA7;
    Rows<int, GrowthLine> DATA8;  ///< By growth key.
    FIELDS(DATA1, DATA2, DATA3, DATA4, DATA5, DATA7, DATA8)
};

extern const LevStepTables& LevStepData;

}  // namespace config
