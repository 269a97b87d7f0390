// Messages 16600 to 16699: achievements, and the tasks of token awakening, which share their ids and claims.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for the claimed list.
struct P16600 {
    MESSAGE(P16600)
};

struct AchievementId {
    uint16_t id = 0;
    FIELDS(id)
};

/// Every id that the role has claimed.
struct U16601 {
    std::vector<AchievementId> achieved;
    MESSAGE(U16601, achieved)
};

/// A claim has been paid.
struct U16602 {
    uint16_t id = 0;
    MESSAGE(U16602, id)
};

struct P16603 {
    uint16_t id = 0;
    MESSAGE(P16603, id)
};

/// Asks for the progress that the server counts.
struct P16604 {
    MESSAGE(P16604)
};

struct AchievementProgress {
    uint16_t type = 0;
    uint32_t num = 0;
    FIELDS(type, num)
};

/// Each entry sets the value of its type.
struct U16605 {
    std::vector<AchievementProgress> progress;
    MESSAGE(U16605, progress)
};

}  // namespace proto
