// Digging with treasure maps.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct DigTables {
    struct Settings {
        Constant<std::vector<ItemAmount>> dig_loss;  ///< What one dig costs.
        FIELDS(dig_loss)
    };

    Settings treasure;
    FIELDS(treasure)
};

extern const DigTables& DigData;

}  // namespace config
