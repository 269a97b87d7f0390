// The opening events.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct OpeningEventRow {
    static constexpr int kCurrencyReturn = 12;

    int type = 0;
    int effect_id = 0;  ///< Plays behind its icon; 0 for the usual one.
    FIELDS(type, effect_id)
};

struct ActSrvTables {
    Rows<int, OpeningEventRow> DATA1;  ///< By event id.
    FIELDS(DATA1)
};

extern const ActSrvTables& ActSrvData;

}  // namespace config
