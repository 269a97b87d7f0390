// Messages 16400 to 16499: the appearance collection. Appearances are activated, worn and raised in stars, and each
// group's collection level and total attributes are reported.
#pragma once

#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// One entry of an appearance's `extra` list. Type 17 is the star level; the first entry of an appearance other than
/// a title is its expiry, in server seconds, 0 for one that lasts.
struct OutlookExtra {
    int8_t type = 0;
    int32_t value = 0;
    FIELDS(type, value)

    bool operator==(const OutlookExtra&) const = default;
};

using OutlookExtras = std::vector<OutlookExtra>;

/// Asks for the collection.
struct P16400 {
    MESSAGE(P16400)
};

/// The worn appearance of a group.
struct OutlookWorn {
    int16_t type = 0;   ///< The group.
    int16_t value = 0;  ///< The worn id; 0 for none.
    FIELDS(type, value)
};

/// An activated appearance.
struct OutlookOwned {
    int16_t id = 0;
    OutlookExtras extra;
    FIELDS(id, extra)
};

struct U16401 {
    std::vector<OutlookWorn> use_list;
    std::vector<OutlookOwned> list;
    MESSAGE(U16401, use_list, list)
};

/// Activates an appearance with its cost item.
struct P16402 {
    int16_t id = 0;
    MESSAGE(P16402, id)
};

/// A new activation.
struct U16403 {
    int16_t id = 0;
    OutlookExtras extra;
    MESSAGE(U16403, id, extra)
};

/// Puts an appearance on.
struct P16404 {
    int16_t id = 0;
    MESSAGE(P16404, id)
};

/// The group's worn appearance; 0 for none.
struct U16405 {
    int16_t group = 0;
    int16_t id = 0;
    MESSAGE(U16405, group, id)
};

/// An appearance has been taken away, for instance because it expired.
struct U16406 {
    int16_t id = 0;
    MESSAGE(U16406, id)
};

/// Raises the star of an appearance, a title or a beauty.
struct P16407 {
    uint8_t group = 0;
    uint16_t id = 0;
    MESSAGE(P16407, group, id)
};

/// `lev` is the new star level.
struct U16408 {
    uint8_t group = 0;
    uint16_t id = 0;
    uint8_t lev = 0;
    MESSAGE(U16408, group, id, lev)
};

/// A group's collection level and the experience gathered towards the next.
struct U16409 {
    uint8_t group = 0;
    uint32_t lev = 0;
    uint32_t exp = 0;
    MESSAGE(U16409, group, lev, exp)
};

/// Asks for a group's collection level.
struct P16410 {
    uint8_t group = 0;
    MESSAGE(P16410, group)
};

/// Asks for a group's total attributes.
struct P16411 {
    uint8_t group = 0;
    MESSAGE(P16411, group)
};

/// One total attribute, by its key in the attribute table.
struct OutlookAttr {
    uint16_t type = 0;
    uint32_t value = 0;
    FIELDS(type, value)
};

/// A group's total attributes, which replace what it had.
struct U16412 {
    uint8_t group = 0;
    std::vector<OutlookAttr> attr;
    MESSAGE(U16412, group, attr)
};

}  // namespace proto
