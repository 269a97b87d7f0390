// What gifts hold.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct DropRow {
    /// Only the server hands it out, so it need not be in the item table.
    struct Item {
        int base_id = 0;
        int bind = 0;
        int64_t num = 0;
        FIELDS(base_id, bind, num)
    };

    Item item;
    FIELDS(item)
};

/// A gift that costs something to open.
struct CostlyGiftRow {
    Losses loss;  ///< Only the first counts.
    Gains show;
    FIELDS(loss, show)
};

struct DropTables {
    Rows<int, DropRow> DATA2;        ///< By the `drop` of a gift's `effect`.
    Rows<int, CostlyGiftRow> DATA4;  ///< By the gift's base id.
    FIELDS(DATA2, DATA4)
};

extern const DropTables& DropData;

}  // namespace config
