// Messages 16000 to 16099: the bag, worn equipment and drops.
#pragma once

#include <string>
#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// Something that one copy of an item has beyond its row; data/cfg/BagConst.h has the types.
struct ItemAttr {
    uint16_t type = 0;
    uint32_t target = 0;
    uint32_t value = 0;
    std::string desc;
    FIELDS(type, target, value, desc)
};

/// One copy of an item: a stack in the bag, or a worn piece.
struct ItemEntry {
    uint32_t id = 0;
    uint32_t base_id = 0;
    uint8_t bind = 0;
    uint53 quantity;
    uint16_t pos = 0;  ///< The bag cell, the equipment slot or the position on the line, from 1.
    uint16_t lev = 0;
    std::vector<ItemAttr> exattr;
    FIELDS(id, base_id, bind, quantity, pos, lev, exattr)
};

/// Asks for a storage.
struct P16000 {
    uint8_t storage = 0;
    MESSAGE(P16000, storage)
};

struct U16001 {
    uint8_t storage = 0;
    uint16_t volume = 0;
    std::vector<ItemEntry> items;
    MESSAGE(U16001, storage, volume, items)
};

/// Copies whose count, cell or attributes have changed.
struct U16002 {
    uint8_t storagetype = 0;
    std::vector<ItemEntry> items;
    MESSAGE(U16002, storagetype, items)
};

/// New copies.
struct U16003 {
    uint8_t storagetype = 0;
    std::vector<ItemEntry> items;
    MESSAGE(U16003, storagetype, items)
};

/// Copies that are gone.
struct U16004 {
    struct Item {
        uint32_t id = 0;
        uint32_t base_id = 0;
        FIELDS(id, base_id)
    };

    uint8_t storage = 0;
    std::vector<Item> items;
    MESSAGE(U16004, storage, items)
};

/// Sorts.
struct P16005 {
    uint8_t storage = 0;
    MESSAGE(P16005, storage)
};

/// The client never sends this one or the next.
struct P16006 {
    uint8_t storage = 0;
    uint32_t id = 0;
    uint16_t quantity = 0;
    MESSAGE(P16006, storage, id, quantity)
};

struct P16008 {
    uint8_t f_storage = 0;
    uint16_t f_pos = 0;
    uint8_t t_storage = 0;
    uint16_t t_pos = 0;
    MESSAGE(P16008, f_storage, f_pos, t_storage, t_pos)
};

/// Discards a copy.
struct P16010 {
    uint8_t storage = 0;
    uint32_t id = 0;
    MESSAGE(P16010, storage, id)
};

/// Uses a copy, or puts it on.
struct P16011 {
    uint32_t id = 0;
    uint16_t quantity = 0;
    uint32_t base_id = 0;
    MESSAGE(P16011, id, quantity, base_id)
};

/// What an opened gift held.
struct U16013 {
    uint32_t gid = 0;  ///< The gift's base id.
    std::vector<ItemEntry> items;
    MESSAGE(U16013, gid, items)
};

/// Asks for an item that a chat line shows, by the serial that the server gave it.
struct P16016 {
    uint32_t sn = 0;
    MESSAGE(P16016, sn)
};

struct U16017 {
    uint32_t sn = 0;
    uint32_t id = 0;
    uint32_t base_id = 0;
    uint8_t bind = 0;
    uint16_t quantity = 0;
    uint16_t lev = 0;
    std::vector<ItemAttr> exattr;
    MESSAGE(U16017, sn, id, base_id, bind, quantity, lev, exattr)
};

/// Asks for the exterior equipment of an advancement line.
struct P16018 {
    int8_t type = 0;
    MESSAGE(P16018, type)
};

struct U16019 {
    int8_t type = 0;
    std::vector<ItemEntry> items;
    MESSAGE(U16019, type, items)
};

/// Opens a choose-one gift.
struct P16020 {
    uint32_t id = 0;
    uint16_t index = 0;  ///< In the gift's `gain` list, from 1.
    MESSAGE(P16020, id, index)
};

struct U16021 {
    uint32_t id = 0;
    uint16_t index = 0;
    MESSAGE(U16021, id, index)
};

/// The effect of a use.
struct U16098 {
    static constexpr int8_t kPutOn = 1;  ///< `value` is the piece's base id.

    int8_t type = 0;
    int32_t value = 0;
    MESSAGE(U16098, type, value)
};

/// Items have dropped for the player at a pixel of the map.
struct U16099 {
    struct Item {
        int32_t id = 0;  ///< The base id.
        int8_t bind = 0;
        int16_t quantity = 0;
        FIELDS(id, bind, quantity)
    };

    int32_t map_base_id = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::vector<Item> items;
    MESSAGE(U16099, map_base_id, x, y, items)
};

}  // namespace proto
