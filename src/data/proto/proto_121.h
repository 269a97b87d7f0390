// Messages 12100 to 12199: the shop's goods lists and purchases.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for one shop's list; the client waits for the pushed lists instead.
struct P12100 {
    uint8_t type = 0;
    MESSAGE(P12100, type)
};

/// One goods entry of a shop's list.
struct ShopGoodsEntry {
    uint32_t base_id = 0;
    uint8_t bind = 0;
    uint32_t price = 0;  ///< Of one unit, in the shop's currency.
    uint8_t limit = 0;   ///< 0 for unlimited stock.
    uint16_t left_num = 0;
    uint8_t item_type = 0;  ///< 0 plain, else a corner badge; 3 is sold until `time`.
    uint32_t time = 0;
    FIELDS(base_id, bind, price, limit, left_num, item_type, time)
};

/// The whole list of one shop, which replaces what was held for it.
struct U12101 {
    uint8_t type = 0;
    std::vector<ShopGoodsEntry> list;
    MESSAGE(U12101, type, list)
};

/// New stock of one entry.
struct U12102 {
    uint8_t type = 0;
    uint32_t base_id = 0;
    uint16_t left_num = 0;
    MESSAGE(U12102, type, base_id, left_num)
};

struct P12103 {
    uint8_t type = 0;
    uint32_t base_id = 0;
    uint16_t num = 0;
    MESSAGE(P12103, type, base_id, num)
};

/// The result of a P12103: 1 bought, 0 refused with the panel left open, another value refused and closed.
struct U12104 {
    uint8_t res = 0;
    MESSAGE(U12104, res)
};

/// Buys one item at a price that the calling feature names; no reply of its own.
struct P12105 {
    uint32_t base_id = 0;
    uint16_t num = 0;
    MESSAGE(P12105, base_id, num)
};

}  // namespace proto
