// The factory default of each of the player's system settings, by the key under which the device keeps it.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct SysSetRow {
    std::string desc;  ///< What the setting is; shown nowhere.
    int value = 0;     ///< A switch is on when this is above 0; a volume is this percent of full.
    FIELDS(desc, value)
};

struct SysSetTables {
    Rows<std::string, SysSetRow> DATA1;
    FIELDS(DATA1)
};

extern const SysSetTables& SysSetData;

}  // namespace config
