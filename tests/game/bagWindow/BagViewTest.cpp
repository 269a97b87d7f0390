/*
 * Opens the bag window on given contents and reads back what its grid, tabs and buttons show. Grid
 * cells carry their place as a tag, and the tests go through that tag both to read a cell and to
 * tap it. The grid reuses a fixed set of cells while it scrolls, so a place far from the visible
 * rows need not have a cell at all.
 */
#include "engine/ui/ScrollView.h"
#include "game/bag/BagScenario.h"
#include "game/bagWindow/BagItem.h"
#include "support/FakeAudio.h"
#include "support/Finger.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

using namespace proto;
using namespace support;
using testing::ElementsAre;

class BagWindow : public BagScenario {
protected:
    // The contents must arrive before the window opens, and settle() lets the window finish
    // building before a test looks at cells.
    void show(const U16001& contents, ItemPicker picker = {}) {
        receive(contents);
        bag().showView(std::move(picker));
        settle();
    }
    engine::ScrollView& grid() { return find<engine::ScrollView>("BagUI/ScrollView"); }
    /// The copy that a place of the grid shows: 0 for an empty cell, -1 for no cell.
    int64_t idAt(int place) {
        // A hidden cell counts as no cell, because a reused one may still carry a tag and old
        // data.
        const engine::Node* cell = grid().getContainer().findChildByTag(place);
        if (!cell || !cell->isVisible()) return -1;
        const auto& item = getClass<BagItem>(*cell).getData();
        return item ? item->id : 0;
    }
    void tapCell(int place) {
        tapOn(*grid().getContainer().findChildByTag(place));
        settle();
    }
};

TEST_F(BagWindow, ItShowsItemsOfEveryKindAndFollowsTheCurrencies) {
    std::vector<ItemEntry> all;
    for (const auto& [baseId, row] : config::ItemData.DATA1) {
        // Usable items and gifts raise prompts of their own, which would cover the window in the
        // pictures.
        if (row.use || row.group == config::ITEMTYPE_GIFT) continue;
        // Ids run from 1 without gaps, so the last place must show an id equal to the number of
        // items. Stacks are capped at 123456 to keep large quantities in view.
        all.push_back(itemEntry(static_cast<int>(all.size()) + 1, baseId, std::min<int64_t>(row.overlap, 123'456)));
    }
    all.at(14).exattr = {expiresIn(-1)};
    all.at(15).exattr = {{config::EXATTR_UPGRADE_LEV, 0, 5}};
    setAttrs({{"assets_gold", 8'888}, {"assets_gold_bind", 520}, {"assets_copper", 46'000}});
    advance(5);  // Until the notices of these gains have gone.
    show(bagOf(all, fit(std::ssize(all))));
    EXPECT_EQ(textOf("lockNumber"), "520");
    shot("bag-top");
    grid().jumpToBottom();
    shot("bag-bottom");
    EXPECT_EQ(idAt(static_cast<int>(all.size())), std::ssize(all));
    setAttr("assets_copper", 1'234'567'890);
    EXPECT_EQ(textOf("copperNumber"), "1234567890");
}

class BagOfAnySize : public BagWindow, public testing::WithParamInterface<int> {};

// Past the last slot, cells of the first eight rows stay as empty cells, and later ones are hidden.
TEST_P(BagOfAnySize, ScrollsBothWaysOnSeventyTwoCells) {
    const int volume = GetParam();
    std::vector<ItemEntry> full;
    for (int id = 1; id <= volume; ++id) full.push_back(itemEntry(id, kMaterialItem));
    show(bagOf(full, fit(volume)));

    // Small steps in both directions test the reuse of neighbouring rows; the long jumps replace
    // the whole set at once.
    for (const float percent : {3.f, 9.f, 15.f, 21.f, 16.f, 11.f, 100.f, 93.f, 40.f, 55.f, 100.f, 0.f}) {
        grid().jumpToPercentVertical(percent);
        const float offset = grid().getScrollOffset().y;
        // Rows are 96 high and hold nine places. At offset 0 this gives places 1 to 45, at offset
        // 96 places 10 to 54.
        const int first = static_cast<int>((offset + 9) / 96) * 9 + 1;
        const int last = static_cast<int>((offset + 424) / 96 + 1) * 9;
        for (int place = first; place <= last; ++place) {
            // With a volume of 40, places 41 to 72 are empty cells. With 100, place 101 shares a
            // row with the last slot but lies past 72, so it is hidden.
            const int shown = place <= volume ? place : place <= 72 ? 0 : -1;
            ASSERT_EQ(idAt(place), shown) << percent << " " << place;
        }
    }
    // Scrolling has added no cells; the container holds one child besides them.
    EXPECT_EQ(grid().getContainer().getChildrenCount(), 72u + 1);
}

// 200 and 100 end in the middle of a row, 108 fills twelve rows exactly, and 40 is less than the
// 72 cells.
INSTANTIATE_TEST_SUITE_P(Volumes, BagOfAnySize, testing::Values(200, 108, 100, 40));

TEST_F(BagWindow, AllKeepsItsGapsAndTheOtherTabsAreCompact) {
    show(bagOf({itemEntry(3, kMaterialItem), itemEntry(5, kSwordItem), itemEntry(9, kMaterialItem)}));
    EXPECT_THAT((std::array{idAt(1), idAt(3), idAt(5)}), ElementsAre(0, 3, 5));
    tap("materialTag_n");
    EXPECT_THAT(audio().playedEffects, testing::Contains(testing::HasSubstr("change_tab")));
    EXPECT_THAT((std::array{idAt(1), idAt(2), idAt(3)}), ElementsAre(3, 9, 0));
    // Removing the first material moves the next one up, while in the full view item 9 stays in
    // cell 9.
    receive(U16004{2, {{3, kMaterialItem}}});
    EXPECT_THAT((std::array{idAt(1), idAt(2)}), ElementsAre(9, 0));

    tap("BagUI/closeButton");
    bag().showView();
    EXPECT_TRUE(isShown("allTag_s"));
    EXPECT_EQ(idAt(9), 9);
}

// An empty bag has nothing to discard, so each tap sends its sort request at once. The resting
// button refuses the tap at 2.2 seconds and takes it again at 3.2.
TEST_F(BagWindow, TheSortButtonRestsForThreeSeconds) {
    show(bagOf({}));
    tap("sortButton");
    EXPECT_EQ(textOf("sortButton"), "整理(3)");
    advance(2.2);
    EXPECT_EQ(textOf("sortButton"), "整理(1)");
    EXPECT_ANY_THROW(tap("sortButton"));
    advance(1);
    tap("sortButton");
    EXPECT_EQ(countSent<P16005>(), 2);
}

// Cell 1 is empty and reports nothing, cell 2 gives position 2, and closing calls the picker with
// null, recorded here as 0.
TEST_F(BagWindow, APickerGetsTheItemAndThenTheEndOfTheShowing) {
    std::vector<int> picked;
    show(bagOf({itemEntry(2, kSwordItem)}), [&](const ItemRecord* item) { picked.push_back(item ? item->pos : 0); });
    EXPECT_FALSE(sys::LayerManager::instance->getMainUILayer().isVisible());
    tapCell(1);
    tapCell(2);
    bag().closeView();
    EXPECT_THAT(picked, ElementsAre(2, 0));
    EXPECT_FALSE(isShown("BagUI/panel"));
    EXPECT_TRUE(sys::LayerManager::instance->getMainUILayer().isVisible());
}

TEST_F(BagWindow, ADragSelectsNothingAndDoesNotSpoilTheNextTap) {
    show(bagOf({itemEntry(1, kSwordItem)}));
    // The start lies inside the cell, so the press alone could select it; moving 35 sideways must
    // cancel that.
    const engine::Vec2 cell = grid().getContainer().findChildByTag(1)->getNodeToScreen() * engine::Vec2{20, 40};
    drag(cell, cell + engine::Vec2{35, 0});
    settle();
    EXPECT_FALSE(isShown("BagUI/selected"));
    tapCell(1);
    EXPECT_TRUE(isShown("BagUI/selected"));
}

}  // namespace
}  // namespace game
