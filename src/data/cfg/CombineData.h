// Crafting: the recipes that combine materials (gems among them), the forge levels that smelting reaches, the tiers
// from which each gem socket opens, and the bonuses of the gems' summed stages.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct CombineTables {
    struct Recipe {
        int id = 0;        ///< The group times 100 plus the entry.
        int ntype = 0;     ///< The group.
        std::string type;  ///< The group's title.
        std::string desc;
        Losses loss;  ///< The first entry is the material and how many one making consumes.
        Gains gain;
        int limit_lv = 0;  ///< The lowest role level.
        FIELDS(id, ntype, type, desc, loss, gain, limit_lv)
    };
    struct SmeltLevel {
        int lev = 0;
        int64_t exp = 0;  ///< The forge points that reach it.
        Attrs attr;
        FIELDS(lev, exp, attr)
    };
    struct StoneSlot {
        int lev = 0;  ///< The tier from which the socket opens.
        FIELDS(lev)
    };
    struct StoneSuit {
        int total = 0;  ///< The stages of the inlaid gems, summed.
        std::string desc;
        Attrs attr;
        FIELDS(total, desc, attr)
    };

    Rows<int, Recipe> synthetic;              ///< By recipe id.
    std::vector<SmeltLevel> smelt;            ///< By forge level, from 1.
    Rows<std::string, StoneSlot> stone_slot;  ///< By gem type and socket: "602_2".
    std::vector<StoneSuit> stone_suit;        ///< By `total`, rising.
    FIELDS(synthetic, smelt, stone_slot, stone_suit)

    void checkReferences() const;
};

extern const CombineTables& CombineData;

}  // namespace config
