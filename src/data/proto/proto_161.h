// Messages 16100 to 16199: the forge, which works on the worn pieces, and the making of runes. A reply names at most
// the piece; the new state of the piece and the bag comes with the bag's own messages.
#pragma once

#include <vector>

#include "data/proto/proto_160.h"
#include "data/wire/Message.h"

namespace proto {

/// Strengthens the piece worn at `pos` once.
struct P16100 {
    uint8_t pos = 0;
    MESSAGE(P16100, pos)
};

/// `code` 1: the level rose; anything else: the attempt failed.
struct U16101 {
    uint8_t pos = 0;
    uint8_t code = 0;
    MESSAGE(U16101, pos, code)
};

/// Raises the tier of the piece at `pos`: it becomes the item that the forge table names.
struct P16102 {
    uint8_t pos = 0;
    MESSAGE(P16102, pos)
};

struct U16103 {
    uint8_t pos = 0;
    MESSAGE(U16103, pos)
};

/// Raises the colour level of the piece at `pos` by one.
struct P16104 {
    uint8_t pos = 0;
    MESSAGE(P16104, pos)
};

struct U16105 {
    uint8_t pos = 0;
    MESSAGE(U16105, pos)
};

/// Makes `num` times what recipe `id` makes.
struct P16106 {
    uint16_t id = 0;
    uint16_t num = 0;
    MESSAGE(P16106, id, num)
};

struct U16107 {
    MESSAGE(U16107)
};

struct ItemIdEntry {
    uint32_t id = 0;
    FIELDS(id)
};

/// Smelts the listed copies into forge points, or breaks them up.
struct P16108 {
    std::vector<ItemIdEntry> items;
    MESSAGE(P16108, items)
};

struct U16109 {
    MESSAGE(U16109)
};

/// Sets the bag's gem `id` into gem socket `type` (1 to 3) of the piece at `pos`.
struct P16110 {
    uint8_t pos = 0;
    uint8_t type = 0;
    uint32_t id = 0;
    MESSAGE(P16110, pos, type, id)
};

struct U16111 {
    MESSAGE(U16111)
};

/// Takes the gem out of socket `type` of the piece at `pos`.
struct P16112 {
    uint8_t pos = 0;
    uint8_t type = 0;
    MESSAGE(P16112, pos, type)
};

struct U16113 {
    MESSAGE(U16113)
};

/// Raises the gem in socket `type` of the piece at `pos` by one stage.
struct P16114 {
    uint8_t pos = 0;
    uint8_t type = 0;
    MESSAGE(P16114, pos, type)
};

struct U16115 {
    MESSAGE(U16115)
};

/// Refines the piece at `pos` once.
struct P16116 {
    uint8_t pos = 0;
    MESSAGE(P16116, pos)
};

struct U16117 {
    uint8_t pos = 0;
    MESSAGE(U16117, pos)
};

/// Sets the bag's rune `id` into rune slot `type` (1 to 3) of the piece at `pos`.
struct P16118 {
    uint8_t pos = 0;
    uint8_t type = 0;
    uint32_t id = 0;
    MESSAGE(P16118, pos, type, id)
};

struct U16119 {
    uint8_t pos = 0;
    MESSAGE(U16119, pos)
};

/// Makes a rune by recipe `id`.
struct P16120 {
    uint32_t id = 0;
    MESSAGE(P16120, id)
};

/// `res` and the runes made.
struct U16121 {
    uint8_t res = 0;
    std::vector<ItemEntry> list;
    MESSAGE(U16121, res, list)
};

}  // namespace proto
