// Digging with treasure maps: what a dig costs, what it may bring up, and how near the spot the dig may start.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// A treasure that a dig can bring up.
struct DigGoods {
    Gains gain;
    FIELDS(gain)
};

struct DigTables {
    struct Settings {
        Constant<std::vector<ItemAmount>> dig_loss;  ///< What one dig costs: the treasure map.
        Constant<Gains> show_gain;                   ///< What the window shows as possible rewards.
        Constant<int> pos_err;  ///< Pixels: half the side of the square around the spot where a dig may start.
        FIELDS(dig_loss, show_gain, pos_err)
    };

    Settings treasure;
    std::vector<DigGoods> goodsList;  ///< By the dig's outcome, from 1.
    FIELDS(treasure, goodsList)
};

extern const DigTables& DigData;

/// The treasure of a dig's outcome; null for an outcome that the table lacks.
const DigGoods* findDigGoods(int id);

}  // namespace config
