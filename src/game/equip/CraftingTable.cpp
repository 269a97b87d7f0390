/*
 * Sorts a copy of the rune entries, gathers them into titled groups, and tells which recipe of an
 * entry can be paid for, trying the higher one first.
 */
#include "game/equip/CraftingTable.h"

#include <algorithm>

#include "game/tools/Costs.h"

namespace game {

RuneMaking::RuneMaking() : _entries(config::CombineData.fuwenTab) {
    std::ranges::stable_sort(_entries, {}, &Entry::idx);
    for (const Entry& each : _entries) {
        const auto group = std::ranges::find(_groups, each.big_name, &RuneMakeGroup::titleName);
        if (group == _groups.end()) {
            _groups.push_back({each.big_name, {each.gid}});
        } else {
            group->treeList.push_back(each.gid);
        }
    }
}

// Goes by place and compares no `gid`, so the sorted table must number its entries 1, 2, 3 and on
// without gaps.
const RuneMaking::Entry* RuneMaking::entry(int gid) const {
    if (gid < 1 || gid > std::ssize(_entries)) return nullptr;
    return &_entries[static_cast<size_t>(gid - 1)];
}

const RuneMaking::Recipe* RuneMaking::recipe(int id) {
    return config::CombineData.fuwen.find(id);
}

// A recipe without costs is refused here, before the bag is asked.
bool RuneMaking::canMake(const Recipe* recipe) {
    return recipe && !recipe->loss.empty() && util::Tools::isEnoughByList(recipe->loss);
}

RuneMaking::Kind RuneMaking::makeableKind(const Entry& entry) {
    if (canMake(recipe(entry.high))) return kHigh;
    if (canMake(recipe(entry.low))) return kLow;
    return kNone;
}

}  // namespace game
