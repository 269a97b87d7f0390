// Rune making as the crafting table gives it: its entries in `idx` order, where an entry's `gid` is its place, the
// groups of the making tree, and which of an entry's two recipes the bag can pay for. The table itself is never
// reordered: a `RuneMaking` keeps an ordered copy of the entries for as long as its owner lasts.
//
//     RuneMaking _making;                                  // a member of the rune controller's model
//     for (const RuneMakeGroup& group : _making.groups()) {}
//     if (const auto* entry = _making.entry(gid)) RuneMaking::makeableKind(*entry);
#pragma once

#include <string>
#include <vector>

#include "data/cfg/CombineData.h"

namespace game {

/// A group of the making tree: its title and the `gid`s of its entries in order.
struct RuneMakeGroup {
    std::string titleName;
    std::vector<int> treeList;
};

class RuneMaking {
public:
    using Entry = config::CombineTables::RuneEntry;
    using Recipe = config::CombineTables::RuneRecipe;

    /// What the bag can make of an entry.
    enum Kind { kNone = 0, kLow = 1, kHigh = 2 };

    /// Reads the table as it stands now.
    RuneMaking();

    /// In `idx` order, so that the entry of `gid` g stands at g - 1.
    const std::vector<Entry>& entries() const { return _entries; }
    /// Null for a `gid` that names no entry.
    const Entry* entry(int gid) const;
    /// One group for each `big_name`, in the order of its first entry.
    const std::vector<RuneMakeGroup>& groups() const { return _groups; }

    /// Null for an id without a recipe.
    static const Recipe* recipe(int id);
    /// Whether the bag holds every cost of the recipe; never for no recipe or one without costs.
    static bool canMake(const Recipe* recipe);
    /// `kHigh` when the better recipe can be paid for, else `kLow` when the ordinary one can, else `kNone`.
    static Kind makeableKind(const Entry& entry);

private:
    std::vector<Entry> _entries;
    std::vector<RuneMakeGroup> _groups;
};

}  // namespace game
