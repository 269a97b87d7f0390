#include "data/cfg/CombineData.h"

#include <algorithm>
#include <map>

#include "data/cfg/ItemData.h"
#include "data/table/Table.h"

namespace config {

const CombineTables& CombineData = declareTable<CombineTables>("CombineData");

namespace {

constexpr std::string_view kRecipes = "CombineData.synthetic";
constexpr std::string_view kRuneEntries = "CombineData.fuwenTab";
constexpr int kMostRecipesOfAGroup = 99;

/// Each group numbers its recipes from 1 in rising id, groups are numbered from 1 without a gap, and a group lists
/// its recipes from its first on as the role's level rises.
void checkRecipeIds(const Rows<int, CombineTables::Recipe>& recipes) {
    std::map<int, std::vector<const CombineTables::Recipe*>> groups;
    for (const auto& [id, recipe] : recipes) {
        if (recipe.loss.empty() || recipe.gain.empty()) detail::throwBadKey(kRecipes, id, "needs a loss and a gain");
        if (recipe.loss.front().num < 1) detail::throwBadKey(kRecipes, id, "consumes no material");
        groups[recipe.ntype].push_back(&recipe);
    }
    int expectedGroup = 1;
    for (const auto& [group, rows] : groups) {
        if (group != expectedGroup++) detail::throwBadKey(kRecipes, rows.front()->id, "leaves a gap in the groups");
    }
    for (auto& [group, rows] : groups) {
        std::ranges::sort(rows, {}, &CombineTables::Recipe::id);
        if (std::ssize(rows) > kMostRecipesOfAGroup) detail::throwBadKey(kRecipes, rows.back()->id, "is one too many");
        for (size_t k = 0; k < rows.size(); ++k) {
            const CombineTables::Recipe& row = *rows[k];
            if (row.id != group * 100 + static_cast<int>(k) + 1)
                detail::throwBadKey(kRecipes, row.id, "is not its group times 100 plus its place in the group");
            if (k > 0 && row.limit_lv < rows[k - 1]->limit_lv)
                detail::throwBadKey(kRecipes, row.id, "opens at a lower level than the recipe before it");
        }
    }
}

/// A rune entry is found by its `gid` as a place in `idx` order, so each must name its own place. Entries are named
/// by their place in the file.
void checkRuneEntryPlaces(const std::vector<CombineTables::RuneEntry>& entries) {
    std::vector<size_t> ordered(entries.size());
    for (size_t shipped = 0; shipped < entries.size(); ++shipped) ordered[shipped] = shipped;
    std::ranges::stable_sort(ordered, {}, [&](size_t shipped) { return entries[shipped].idx; });
    for (size_t place = 1; place < ordered.size(); ++place) {
        if (entries[ordered[place - 1]].idx == entries[ordered[place]].idx)
            detail::throwBadKey(kRuneEntries, static_cast<int64_t>(ordered[place]) + 1, "shares its idx with another");
    }
    for (size_t place = 0; place < ordered.size(); ++place) {
        const CombineTables::RuneEntry& entry = entries[ordered[place]];
        if (entry.gid == static_cast<int>(place) + 1) continue;
        detail::throwBadKey(kRuneEntries, static_cast<int64_t>(ordered[place]) + 1,
                            fmt::format("has gid {}, but its idx puts it at place {}", entry.gid, place + 1));
    }
}

}  // namespace

void CombineTables::RuneEntry::checkReferences() const {
    refer("icon", ItemData.DATA1, icon);
    refer("low", CombineData.fuwen, low);
    refer("high", CombineData.fuwen, high);
}

void CombineTables::checkReferences() const {
    keysAre(synthetic, "id", &Recipe::id);
    checkRecipeIds(synthetic);
    checkRuneEntryPlaces(fuwenTab);
}

}  // namespace config
