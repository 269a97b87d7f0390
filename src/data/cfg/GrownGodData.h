// The levels of the two add-ons of the advancement lines: the god-book, which adds a share of a line's step
// attributes, and amber, which adds attributes of its own. Both are keyed by the line and the level: "1_3".
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct GodBookLevel {
    int type = 0;  ///< The line.
    int lev = 0;
    int attr = 0;  ///< Per mille of the line's step attributes.
    int skin = 0;  ///< The look that the god-book screen shows.
    Conditions condition;
    Losses loss;  ///< The first entry raises the level; none at level 0.
    FIELDS(type, lev, attr, skin, condition, loss)
};

struct AmberLevel {
    int type = 0;  ///< The line.
    int lev = 0;
    Attrs attr;
    Conditions condition;
    Losses loss;
    FIELDS(type, lev, attr, condition, loss)
};

struct GrownGodTables {
    Rows<std::string, GodBookLevel> DATA2;
    Rows<std::string, AmberLevel> DATA3;
    FIELDS(DATA2, DATA3)

    void checkReferences() const;
};

extern const GrownGodTables& GrownGodData;

/// The key of a line's row at a level in either add-on.
std::string grownGodKey(int line, int level);

}  // namespace config
