// The role that the action pop-up shows: what the friend list, the chat and the declaration wall know of it.
#pragma once

#include <string>

#include "data/fields/Int64.h"

namespace game {

struct ActionTarget {
    Int64 rid;
    std::string name;
    int64_t lev = 0;
    std::string guild_name;
    int64_t fc = 0;
    int64_t vip = 0;
    int64_t sex = 0;
    int64_t icon = 0;
    bool isChat = false;  ///< Opened from a chat line.
};

}  // namespace game
