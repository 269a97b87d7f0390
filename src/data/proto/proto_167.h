// Messages 16700 to 16799: the rank boards, the player's own place on them, and worship.
#pragma once

#include "data/fields/Int64.h"
#include "data/wire/Message.h"

namespace proto {

struct RankPlat {
    uint32_t plat_type = 0;  ///< An attribute number: the portrait, the sex and other parts of the look.
    uint32_t plat_value = 0;
    FIELDS(plat_type, plat_value)
};

struct RankRecord {
    Int64 rid;
    std::string name;
    std::string g_name;  ///< Empty for none.
    uint16_t rank = 0;   ///< From 1; in the own entry 0 is not on the board.
    uint32_t val1 = 0;   ///< The ranked value, as the board reads it.
    uint32_t val2 = 0;   ///< Mostly the combat power.
    uint32_t val3 = 0;
    uint32_t worship = 0;
    std::vector<RankPlat> plat_list;
    FIELDS(rid, name, g_name, rank, val1, val2, val3, worship, plat_list)
};

/// Asks one page of a board, from 1.
struct P16700 {
    uint8_t type = 0;
    uint8_t page = 0;
    MESSAGE(P16700, type, page)
};

struct U16701 {
    uint8_t type = 0;
    uint8_t page = 0;
    uint8_t tot_page = 0;
    std::vector<RankRecord> rank_list;
    MESSAGE(U16701, type, page, tot_page, rank_list)
};

/// Asks the player's own place on a board.
struct P16702 {
    uint8_t type = 0;
    MESSAGE(P16702, type)
};

/// The own place on the board last asked; it does not say which.
struct U16703 {
    Int64 rid;
    std::string name;
    std::string g_name;
    uint16_t rank = 0;
    uint32_t val1 = 0;
    uint32_t val2 = 0;
    uint32_t val3 = 0;
    uint32_t worship = 0;
    std::vector<RankPlat> plat_list;
    MESSAGE(U16703, rid, name, g_name, rank, val1, val2, val3, worship, plat_list)
};

/// Worships a player on a board.
struct P16704 {
    Int64 rid;
    uint8_t type = 0;
    MESSAGE(P16704, rid, type)
};

struct U16705 {
    Int64 rid;
    uint8_t type = 0;
    MESSAGE(U16705, rid, type)
};

/// Asks whom the player has worshipped on a board.
struct P16706 {
    uint8_t type = 0;
    MESSAGE(P16706, type)
};

struct RankRid {
    Int64 rid;
    FIELDS(rid)
};

struct U16707 {
    uint8_t type = 0;
    std::vector<RankRid> rank_list;
    MESSAGE(U16707, type, rank_list)
};

}  // namespace proto
