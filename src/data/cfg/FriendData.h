// The titles that a friendship earns by chatting on many days.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct HotChatRow {
    int id = 0;
    int day = 0;  ///< Days of hot chat from which the title holds.
    std::string desc;
    FIELDS(id, day, desc)
};

struct FriendTables {
    /// In ascending `day`, by `id`.
    Rows<int, HotChatRow> DATA2;
    FIELDS(DATA2)

    void checkReferences() const;
};

extern const FriendTables& FriendData;

}  // namespace config
