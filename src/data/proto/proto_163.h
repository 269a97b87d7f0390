// Messages 16300 to 16399: titles. The server grants and takes titles; the client asks for the list and for a title
// to be worn or taken off. A title's star travels only with the list.
#pragma once

#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// An owned title.
struct TitleOwned {
    int16_t id = 0;
    int8_t type = 0;  ///< 1 or 2.
    int32_t ts = 0;   ///< The end of its time, in server seconds; one not in the future shows no end.
    uint8_t star = 0;
    FIELDS(id, type, ts, star)
};

/// Asks for the owned titles.
struct P16300 {
    MESSAGE(P16300)
};

/// The owned titles. One missing from the list is still owned until `U16307` takes it.
struct U16301 {
    std::vector<TitleOwned> list;
    MESSAGE(U16301, list)
};

/// Wears a title.
struct P16302 {
    int16_t id = 0;
    MESSAGE(P16302, id)
};

/// `res` 1: the title is worn.
struct U16303 {
    int16_t id = 0;
    int8_t res = 0;
    MESSAGE(U16303, id, res)
};

/// Takes a title off.
struct P16304 {
    int16_t id = 0;
    MESSAGE(P16304, id)
};

struct U16305 {
    int8_t res = 0;
    MESSAGE(U16305, res)
};

/// A title was gained, by an item or a reward.
struct U16306 {
    int16_t id = 0;
    int8_t type = 0;
    int32_t ts = 0;
    MESSAGE(U16306, id, type, ts)
};

/// A title was lost.
struct U16307 {
    int16_t id = 0;
    MESSAGE(U16307, id)
};

struct TitleId {
    int16_t id = 0;
    FIELDS(id)
};

struct U16308 {
    std::vector<TitleId> list;
    MESSAGE(U16308, list)
};

}  // namespace proto
