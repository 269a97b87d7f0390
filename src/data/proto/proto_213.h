// Messages 21300 to 21399: the magic artefacts that the role claims, feeds and wears.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// One claimed artefact as it stands.
struct FaqiRecord {
    uint8_t id = 0;    ///< Its row in `FaqiData.DATA2`.
    uint8_t step = 0;  ///< From 1.
    uint8_t star = 0;  ///< Within the step, from 0.
    uint32_t exp = 0;  ///< Gathered toward the next star.
    FIELDS(id, step, star, exp)

    bool operator==(const FaqiRecord&) const = default;
};

/// Asks for the claimed artefacts.
struct P21301 {
    MESSAGE(P21301)
};

/// The claimed artefacts.
struct U21302 {
    std::vector<FaqiRecord> list;
    MESSAGE(U21302, list)
};

/// Feeds a claimed artefact once with the first cost of its row, or claims one that is not yet claimed.
struct P21303 {
    uint8_t id = 0;
    MESSAGE(P21303, id)
};

/// The artefact after a feed or a claim.
struct U21304 {
    uint8_t id = 0;
    uint8_t step = 0;
    uint8_t star = 0;
    uint32_t exp = 0;
    MESSAGE(U21304, id, step, star, exp)
};

/// Wears a claimed artefact. No reply: the role's `faqi_id` changes.
struct P21305 {
    uint8_t id = 0;
    MESSAGE(P21305, id)
};

}  // namespace proto
