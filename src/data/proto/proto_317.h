// Messages 31700 to 31799: the cross-server feast, its counters and its banquet tables.
#pragma once

#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// Asks to be taken into the feast's scene.
struct P31700 {
    MESSAGE(P31700)
};

/// Experience gained in the feast today.
struct U31701 {
    uint53 exp;
    MESSAGE(U31701, exp)
};

/// Specialties standing in the scene.
struct U31702 {
    uint16_t count = 0;
    MESSAGE(U31702, count)
};

/// Gathers left today; 0 when they are used up.
struct U31703 {
    uint16_t count = 0;
    MESSAGE(U31703, count)
};

/// Banquet tables standing in the scene.
struct U31704 {
    uint16_t count = 0;
    MESSAGE(U31704, count)
};

/// Eats left today; 0 when they are used up.
struct U31705 {
    uint16_t count = 0;
    MESSAGE(U31705, count)
};

/// Feasts that the player may still hold today.
struct U31706 {
    uint16_t count = 0;
    MESSAGE(U31706, count)
};

/// Holds a feast of a grade, 1 to 3.
struct P31707 {
    uint16_t type = 0;
    MESSAGE(P31707, type)
};

/// A banquet table, as the player sees it.
struct FeastTable {
    Int64 mon_id;        ///< The table's scene object.
    uint8_t is_eat = 0;  ///< 1 once the player has eaten there, or may not.
    Int64 rid;           ///< Who holds the feast.
    uint32_t x = 0;
    uint32_t y = 0;
    FIELDS(mon_id, is_eat, rid, x, y)
};

/// Tables to merge into those known; tables left out stay as they were.
struct U31708 {
    std::vector<FeastTable> list;
    MESSAGE(U31708, list)
};

/// One table, whole.
struct U31709 {
    Int64 mon_id;
    uint8_t is_eat = 0;
    Int64 rid;
    uint32_t x = 0;
    uint32_t y = 0;
    MESSAGE(U31709, mon_id, is_eat, rid, x, y)
};

}  // namespace proto
