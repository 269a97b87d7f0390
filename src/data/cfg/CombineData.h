// Crafting: the recipes that combine materials (gems among them), the forge levels that smelting reaches, the tiers
// from which each gem socket opens, the bonuses of the gems' summed stages, and the entries and recipes of rune making.
// The recipes' ids are binding: the synthesis tab rebuilds an id from a recipe's place in its tree (group x 100 +
// place from 1), so the loader refuses rows that break that form.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct CombineTables {
    struct Recipe {
        int id = 0;        ///< The group times 100 plus the entry.
        int ntype = 0;     ///< The group.
        std::string type;  ///< The group's title.
        std::string desc;
        Losses loss;       ///< The first entry is the material and how many one making consumes.
        Gains gain;        ///< The first entry is the product.
        int limit_lv = 0;  ///< The lowest role level; it never falls within a group as the ids rise.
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

    /// An entry of the rune-making tree.
    struct RuneEntry {
        int idx = 0;           ///< The entries' order.
        std::string big_name;  ///< Its group's title; groups stand in the order of their first entry.
        int gid = 0;           ///< Its place in `idx` order, from 1.
        int icon = 0;          ///< The item that stands for it: its icon and its name.
        int low = 0;           ///< The ordinary recipe, in `fuwen`.
        int high = 0;          ///< The better recipe.
        FIELDS(idx, big_name, gid, icon, low, high)

        void checkReferences() const;
    };
    struct RuneRecipe {
        Losses loss;    ///< All of it is consumed by one making.
        int ratio = 0;  ///< The chance of success, per mille.
        FIELDS(loss, ratio)
    };

    Rows<int, Recipe> synthetic;              ///< By recipe id.
    std::vector<SmeltLevel> smelt;            ///< By forge level, from 1.
    Rows<std::string, StoneSlot> stone_slot;  ///< By gem type and socket: "602_2".
    std::vector<StoneSuit> stone_suit;        ///< By `total`, rising.
    /// As shipped, which need not be in `idx` order; `game::RuneMaking` reads it in that order.
    std::vector<RuneEntry> fuwenTab;
    Rows<int, RuneRecipe> fuwen;  ///< By recipe id, which the making request carries.
    FIELDS(synthetic, smelt, stone_slot, stone_suit, fuwenTab, fuwen)

    void checkReferences() const;
};

extern const CombineTables& CombineData;

}  // namespace config
