/*
 * Runs RuneMaking against a small replaced table, checking the order of its entries, their
 * grouping by title and which of an entry's two recipes the bag can pay for. The fixture swaps the
 * table in before the role enters the world. Each test then builds its own RuneMaking, while the
 * static checks take their answer from the bag as it stands at the call.
 */
#include "data/table/Table.h"
#include "game/equip/CraftingTable.h"
#include "game/equip/ForgeFixture.h"

namespace game {
namespace {

using support::itemEntry;
using testing::ElementsAre;

using Entry = config::CombineTables::RuneEntry;

constexpr int kInk = support::kMaterialItem;

class RuneMakingTable : public ForgeScenario {
protected:
    void SetUp() override {
        ForgeScenario::SetUp();
        auto& table = config::edit(config::CombineData);
        // Shipped out of order: the entries are read in `idx` order, where each `gid` is its place.
        table.fuwenTab = {Entry{30, "下品", 3, kInk, 5, 6}, Entry{10, "上品", 1, kInk, 1, 2},
                          Entry{20, "下品", 2, kInk, 3, 4}, Entry{40, "上品", 4, kInk, 7, 7}};
        // With the shipped recipes dropped, only ids 1 to 7 exist, which is what makes recipe 99
        // below a missing one.
        table.fuwen.clear();
        table.fuwen[1].loss = {{kInk, 0, 5}};
        table.fuwen[2].loss = {{kInk, 0, 9}};
        table.fuwen[3].loss = {{kInk, 0, 20}};
        // Two costs in one recipe: both must be held, so ink alone never pays for it.
        table.fuwen[4].loss = {{kInk, 0, 3}, {kRedGem, 0, 1}};
        table.fuwen[5].loss = {};  // a recipe of no cost is never held
        table.fuwen[6].loss = {{kInk, 0, 1}};
        table.fuwen[7].loss = {{kInk, 0, 1}};
        enterWorld();
    }
};

TEST_F(RuneMakingTable, EntriesAreReadInIdxOrderAndFoundByGidWhileTheTableKeepsItsOwn) {
    const RuneMaking making;
    std::vector<int> gids;
    for (const Entry& entry : making.entries()) gids.push_back(entry.gid);
    EXPECT_THAT(gids, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(making.entry(3)->idx, 30);
    // 0 and 5 lie just outside the gids 1 to 4, and both give null.
    EXPECT_EQ(making.entry(0), nullptr);
    EXPECT_EQ(making.entry(5), nullptr);
    EXPECT_EQ(config::CombineData.fuwenTab.front().idx, 30);

    // A group gathers entries that are not neighbours: by idx the titles run 上品, 下品, 下品, 上品, yet
    // gid 4 joins gid 1 in the first group.
    ASSERT_EQ(making.groups().size(), 2u);
    EXPECT_EQ(making.groups()[0].titleName, "上品");
    EXPECT_THAT(making.groups()[0].treeList, ElementsAre(1, 4));
    EXPECT_EQ(making.groups()[1].titleName, "下品");
    EXPECT_THAT(making.groups()[1].treeList, ElementsAre(2, 3));
}

TEST_F(RuneMakingTable, AnEntryIsMadeByItsBetterRecipeWhenTheBagHoldsAllOfItElseByItsOrdinaryOne) {
    holdInBag({itemEntry(1, kInk, 8)});
    const RuneMaking making;
    EXPECT_EQ(RuneMaking::makeableKind(*making.entry(1)), RuneMaking::kLow);   // 5 held, 9 short
    EXPECT_EQ(RuneMaking::makeableKind(*making.entry(2)), RuneMaking::kNone);  // the gem of the better one lacks
    EXPECT_EQ(RuneMaking::makeableKind(*making.entry(3)), RuneMaking::kHigh);  // the ordinary one costs nothing
    EXPECT_FALSE(RuneMaking::canMake(RuneMaking::recipe(5)));
    EXPECT_FALSE(RuneMaking::canMake(RuneMaking::recipe(99)));

    holdInBag({itemEntry(1, kInk, 9), itemEntry(2, kRedGem, 1)});
    // Nine ink is exactly the price of recipe 2. Entry 2 has its better recipe (3 ink and the gem)
    // although the ordinary one, at 20 ink, stays out of reach.
    EXPECT_EQ(RuneMaking::makeableKind(*making.entry(1)), RuneMaking::kHigh);
    EXPECT_EQ(RuneMaking::makeableKind(*making.entry(2)), RuneMaking::kHigh);
}

}  // namespace
}  // namespace game
