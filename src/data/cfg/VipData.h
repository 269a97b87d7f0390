// The VIP levels: what a role's recharge total must reach for each.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct VipRow {
    int lev = 0;
    int64_t gold = 0;  ///< The recharge total that the level needs.
    FIELDS(lev, gold)
};

struct VipTables {
    Rows<int, VipRow> DATA1;  ///< By level, from 0.
    FIELDS(DATA1)

    void checkReferences() const;
};

extern const VipTables& VipData;

}  // namespace config
