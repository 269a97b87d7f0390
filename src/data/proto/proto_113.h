// Messages 11300 to 11399: the player market, where players sell unbound items to one another for yuanbao.
#pragma once

#include <string>
#include <vector>

#include "data/proto/proto_160.h"
#include "data/wire/Message.h"

namespace proto {

/// One listing: a seller's stack of an item at a price per piece.
struct MarketListing {
    Int64 rid;           ///< The seller.
    uint32_t index = 0;  ///< With `rid`, names the listing in the market; alone, one of the player's own.
    uint32_t end_ts = 0;
    uint32_t price = 0;  ///< Of one piece, in yuanbao.
    uint32_t base_id = 0;
    uint8_t bind = 0;
    uint16_t quantity = 0;
    uint16_t lev = 0;
    std::vector<ItemAttr> exattr;
    FIELDS(rid, index, end_ts, price, base_id, bind, quantity, lev, exattr)
};

/// Asks for the listings of a category, big category x 100 + sub-category.
struct P11300 {
    uint16_t type = 0;
    MESSAGE(P11300, type)
};

/// The listings of a category. The reply's `type` is one byte, so it may not name the category asked for.
struct U11301 {
    uint8_t type = 0;
    std::vector<MarketListing> items;
    MESSAGE(U11301, type, items)
};

/// Asks for the player's own listings.
struct P11302 {
    MESSAGE(P11302)
};

struct U11303 {
    std::vector<MarketListing> items;
    MESSAGE(U11303, items)
};

/// Lists a bag item: so many pieces at a price per piece.
struct P11304 {
    uint32_t id = 0;
    uint16_t quantity = 0;
    uint32_t price = 0;
    MESSAGE(P11304, id, quantity, price)
};

/// Withdraws an own listing.
struct P11305 {
    uint32_t index = 0;
    MESSAGE(P11305, index)
};

/// Puts an expired own listing up again.
struct P11306 {
    uint32_t index = 0;
    MESSAGE(P11306, index)
};

/// Shouts an own listing to the world.
struct P11307 {
    uint32_t index = 0;
    MESSAGE(P11307, index)
};

/// Buys a listing.
struct P11308 {
    Int64 rid;
    uint32_t index = 0;
    MESSAGE(P11308, rid, index)
};

/// Asks for one listing, that of a market link.
struct P11309 {
    Int64 rid;
    uint32_t index = 0;
    MESSAGE(P11309, rid, index)
};

struct U11310 {
    std::vector<MarketListing> items;
    MESSAGE(U11310, items)
};

/// The result of a market operation; 1 is success.
struct U11311 {
    uint8_t res = 0;
    MESSAGE(U11311, res)
};

}  // namespace proto
