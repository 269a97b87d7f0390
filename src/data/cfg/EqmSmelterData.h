// The forge: what strengthening, colour levels, tiers, sets, refining and runes cost and give.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct EqmSmelterTables {
    struct Strength {
        int lev = 0;
        int rate = 0;     ///< The chance of success, per mille.
        int require = 0;  ///< The lowest tier.
        Losses loss;
        Attrs pos1, pos2, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10;
        FIELDS(lev, rate, require, loss, pos1, pos2, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10)

        /// The whole bonus of this level in a slot; null for a slot that does not exist.
        const Attrs* findBonus(int64_t slot) const;
    };
    struct Upgrade {
        int lev = 0;
        Attrs attr;
        Losses loss;
        std::string name;
        FIELDS(lev, attr, loss, name)
    };
    struct MaxLev {
        int maxLev = 0;
        FIELDS(maxLev)
    };
    struct Quality {
        int eqm_id = 0;  ///< What the piece becomes.
        int require = 0;
        Losses loss;
        std::string name;
        FIELDS(eqm_id, require, loss, name)

        void checkReferences() const;
    };
    struct Suit {
        struct Kind {
            std::string family;
            int line = 0;  ///< This and `stage` are for the "grown" family.
            int stage = 0;
            FIELDS(family, line, stage)
        };

        Kind type;
        int value = 0;  ///< The pieces, or the strengthen level, that it needs.
        Attrs attr;
        std::string desc;
        FIELDS(type, value, attr, desc)
    };
    struct Refine {
        Losses dmg_loss, def_loss, hp_loss;
        int dmg_max = 0, def_max = 0, hp_max = 0;
        FIELDS(dmg_loss, def_loss, hp_loss, dmg_max, def_max, hp_max)
    };
    struct RuneSlots {
        int eqm_pos = 0;
        std::vector<int> item_type;  ///< What each rune slot takes...
        std::vector<int> step;       ///< ...and the role step from which it is open.
        FIELDS(eqm_pos, item_type, step)
    };
    struct RuneFigures {
        std::vector<int> property;
        FIELDS(property)
    };

    Rows<int, Strength> DATA1;           ///< By level.
    Rows<std::string, Upgrade> upgrade;  ///< By slot and colour level: "3_5".
    std::vector<MaxLev> maxLev;          ///< One row: the highest colour level that has art of its own.
    Rows<int, Quality> quality;          ///< By the base id before the raise.
    Rows<std::string, Suit> suit;
    Rows<int, Refine> DATA5;               ///< By tier.
    Rows<int, RuneSlots> DATA6;            ///< By slot.
    Rows<std::string, RuneFigures> DATA7;  ///< By slot and tier: "3_2".
    FIELDS(DATA1, upgrade, maxLev, quality, suit, DATA5, DATA6, DATA7)
};

extern const EqmSmelterTables& EqmSmelterData;

}  // namespace config
