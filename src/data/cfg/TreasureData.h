// The treasure hunt's groups: each a prize pool with its own key item and gold prices.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct TreasureTables {
    struct Group {
        int group = 0;  ///< Its place in the list, from 1.
        std::string name;
        int pic = 0;       ///< The banner's sheet number.
        int fun_open = 0;  ///< The condition that opens the group.
        Losses one_item;   ///< The key item that a single draw takes.
        Losses one_gold;   ///< The gold that a single draw takes without a key item.
        Losses ten_gold;   ///< The gold that ten draws take.
        Gains jifen;       ///< The points that a draw grants.
        std::string spec_count;
        FIELDS(group, name, pic, fun_open, one_item, one_gold, ten_gold, jifen, spec_count)
    };

    std::vector<Group> groupName;
    FIELDS(groupName)

    /// The row of a group number; null for a number without one.
    const Group* findGroup(int group) const {
        return group >= 1 && group <= std::ssize(groupName) ? &groupName[group - 1] : nullptr;
    }
};

extern const TreasureTables& TreasureData;

}  // namespace config
