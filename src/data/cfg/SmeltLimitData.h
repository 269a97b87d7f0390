// The items that are held back from smelting while they may still be of use.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct SmeltLimitRow {
    enum class Rule { Power = 1, Color, Privilege, Tier };

    Rule type{};
    FIELDS(type)
};

struct SmeltLimitTables {
    Rows<int, SmeltLimitRow> DATA1;  ///< By base id, else group, else item type.
    FIELDS(DATA1)
};

extern const SmeltLimitTables& SmeltLimitData;

}  // namespace config
