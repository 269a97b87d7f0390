// The VIP levels: what a role's recharge total must reach for each, the gift that each level gives once, and how the
// VIP window shows the level's featured reward.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct VipRow {
    int lev = 0;
    int64_t gold = 0;    ///< The recharge total (recharge and VIP experience) that the level needs.
    Gains gain;          ///< The level's gift; the window shows the first eight.
    std::string desc;    ///< The featured reward's name, on the window's upright plate.
    int64_t power = 0;   ///< The featured reward's combat power; 0 shows none.
    std::string img_id;  ///< A frame of the VIP sheet without ".png", floating over the showcase; empty for none.
    int img_x = 0;
    int img_y = 0;
    int img_scale = 100;  ///< Per cent.
    /// 0 none; up to `kLastCompanion` a companion's skeleton by its row of the companions; above, an appearance or a
    /// window model.
    int res_id = 0;
    int effect_id = 0;  ///< 0 for none.
    int x = 0;          ///< Where the showcase stands, and its effect inside it.
    int y = 0;
    int scale = 0;  ///< Per cent; 0 is 100.
    FIELDS(lev, gold, gain, desc, power, img_id, img_x, img_y, img_scale, res_id, effect_id, x, y, scale)

    static constexpr int kLastCompanion = 10;
};

struct VipTables {
    Rows<int, VipRow> DATA1;  ///< By level, from 1; the highest level is the number of rows.
    FIELDS(DATA1)

    /// The highest level; 0 without rows.
    int topLevel() const;
    void checkReferences() const;
};

extern const VipTables& VipData;

}  // namespace config
