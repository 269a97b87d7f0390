/*
 * Checks how lost rewards are summed and priced, first on the rules alone and then through the
 * welfare tab and its dialogs. The sample lists are built in the shape of the server's message and
 * handed to the rules or received as if sent. The one-key way merges all groups, while a row's own
 * buttons deal with that group alone. The tab tests end at the requests sent, as the rows change
 * when a new list arrives and not when a dialog is confirmed.
 */
#include <gmock/gmock.h>

#include "data/cfg/FindData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_211.h"
#include "engine/ui/Button.h"
#include "game/welfare/ResourceFindRules.h"
#include "game/welfare/ResourceFindTexts.h"
#include "game/welfare/WelfareCtrl.h"
#include "support/Finger.h"
#include "support/InGame.h"

namespace game {
namespace {

using proto::U21101;
using testing::ElementsAre;

/// 100 of item X from each of two groups: bound from the first, unbound from the second.
constexpr int kItemX = 4110101;

// The first gold reward doubles as the single free one, so the items must not be empty: front() on
// an empty vector is undefined.
U21101::Entry entry(uint32_t group, uint32_t gold, std::vector<U21101::Gain> items) {
    return {.group = group, .gold = gold, .item_gold = items, .item = {items.front()}};
}

// The prices add up to 130. The four gold rewards name three distinct items, because both groups
// give item X.
U21101 twoGroups() {
    return {.list = {entry(1, 50, {{kItemX, 1, 100}, {3, 1, 5000}}), entry(8, 80, {{kItemX, 0, 100}, {20, 1, 900}})}};
}

// Item X merges to 100 + 100 = 200 and keeps the bound mark of group 1, which comes first. The
// single group 8 keeps its own price of 80 and its unbound mark.
TEST(ResourceFindRules, OneKeyAddsUpByItemKeepingTheFirstBoundMarkAndOneGroupIsAsListed) {
    const U21101 list = twoGroups();
    const ResourceFind::Amounts all = ResourceFind::amountsOf({.isOneKey = true}, list);
    EXPECT_EQ(all.cost, 130);
    ASSERT_EQ(all.gold.size(), 3u);
    EXPECT_EQ(all.gold[0].base_id, kItemX);
    EXPECT_EQ(all.gold[0].quantity, 200);
    EXPECT_EQ(all.gold[0].bind, 1);
    ASSERT_EQ(all.free.size(), 1u);
    EXPECT_EQ(all.free[0].quantity, 200);
    // The sums are made on copies.
    EXPECT_EQ(list.list[0].item_gold[0].quantity, 100);

    const ResourceFind::Amounts one = ResourceFind::amountsOf({.entry = list.list[1]}, list);
    EXPECT_EQ(one.cost, 80);
    EXPECT_EQ(one.gold.size(), 2u);
    EXPECT_EQ(one.gold[0].bind, 0);
    // No list yet counts as an empty one.
    EXPECT_EQ(ResourceFind::amountsOf({.isOneKey = true}, std::nullopt).cost, 0);

    // Bound gold pays when it covers the whole price, equality included; one short and the text
    // changes to gold.
    EXPECT_EQ(ResourceFind::costTextOf(130, 130), ResourceFindTexts::kCostInBoundGold);
    EXPECT_EQ(ResourceFind::costTextOf(131, 130), ResourceFindTexts::kCostInGold);
}

class ResourceFindTab : public support::InGame {
protected:
    void openTab() {
        WelfareCtrl::instance->openView(5);
        settle();
    }
    bool oneKeyEnabled(std::string_view name) { return find<engine::Button>(name).isEnabled(); }
};

// The empty list at the end must undo what the full one did: the picture returns, the button goes
// grey and the old rows are removed.
TEST_F(ResourceFindTab, BeforeAnyListAndWithAnEmptyOneTheTabShowsTheEmptyPictureAndNoOneKeyWay) {
    openTab();
    EXPECT_TRUE(isShown("emptyImg"));
    EXPECT_FALSE(oneKeyEnabled("moneyBtn"));
    EXPECT_FALSE(oneKeyEnabled("freeBtn"));

    receive(twoGroups());
    EXPECT_FALSE(isShown("emptyImg"));
    EXPECT_TRUE(oneKeyEnabled("moneyBtn"));
    receive(U21101{});
    EXPECT_TRUE(isShown("emptyImg"));
    EXPECT_FALSE(oneKeyEnabled("freeBtn"));
    EXPECT_EQ(findNode("findList/0"), nullptr);
}

TEST_F(ResourceFindTab, RowsAreTitledByTheTableAndShowTheirFirstFiveGoldRewards) {
    std::vector<U21101::Gain> seven;
    // The same item seven times with quantities 1 to 7, so any merging would show as missing
    // cells.
    for (uint32_t n = 0; n < 7; ++n) seven.push_back({kItemX, 1, 1 + n});
    receive(U21101{.list = {entry(1, 50, seven), entry(22, 10, {{3, 1, 100}})}});
    openTab();
    EXPECT_EQ(textOf("findList/0/titleText"), config::FindData.DATA2.at(1).name);
    EXPECT_TRUE(isShown("findList/0/item_5"));
    EXPECT_EQ(textOf("findList/1/titleText"), "") << "a group that the table lacks";
    EXPECT_TRUE(isShown("findList/1/item_1"));
    EXPECT_FALSE(isShown("findList/1/item_2"));

    // All seven in the dialog.
    tap("findList/0/moneyBtn");
    ASSERT_TRUE(isOpen("ResourceFindMoneyOneKeyPanel"));
    // Index 6 is the seventh cell, so a one-group dialog neither cuts the list at five nor merges
    // equal items.
    EXPECT_NE(findNode("ResourceFindMoneyOneKeyPanel/moneyList/6"), nullptr);
}

TEST_F(ResourceFindTab, TheOneKeyGoldDialogSumsAndMergesAndOkSendsOneRequest) {
    receive(twoGroups());
    setAttr("assets_gold_bind", 130);
    openTab();
    tap("moneyBtn");
    ASSERT_TRUE(isOpen("ResourceFindMoneyOneKeyPanel"));
    // The price is within the bound gold.
    EXPECT_THAT(screenText(), testing::HasSubstr("花费130绑定元宝"));
    // Cells count from 0, so index 2 present and index 3 absent means exactly three, one for each
    // distinct item.
    EXPECT_NE(findNode("moneyList/2"), nullptr);
    EXPECT_EQ(findNode("moneyList/3"), nullptr) << "one cell per item";
    tap("okBtn");
    settle();
    EXPECT_EQ(countSent<proto::P21104>(), 1);
    EXPECT_FALSE(isOpen("ResourceFindMoneyOneKeyPanel"));
    // The list changes only when the server sends a new one.
    EXPECT_NE(findNode("findList/1"), nullptr);

    // One more than the bound gold is paid in gold.
    setAttr("assets_gold_bind", 129);
    tap("moneyBtn");
    EXPECT_THAT(screenText(), testing::HasSubstr("花费130元宝"));
}

TEST_F(ResourceFindTab, AOneGroupDialogSendsThatGroupAndEveryOtherWayOutSendsNothing) {
    receive(twoGroups());
    openTab();
    // The last entry names no button and stands for a tap beside the dialog.
    for (const char* way : {"cancelBtn", "btnClose", ""}) {
        SCOPED_TRACE(way);
        // Each way out closes the dialog, so it is opened afresh in every round.
        tap("findList/1/freeBtn");
        ASSERT_TRUE(isOpen("ResourceFindFreeOneKeyPanel"));
        if (*way) {
            tap(way);
        } else {
            support::tapAt({40, 40});  // outside the frame
        }
        settle();
        EXPECT_FALSE(isOpen("ResourceFindFreeOneKeyPanel"));
    }
    // Checked before the confirming tap below, so it covers all three ways out together.
    EXPECT_FALSE(hasSent<proto::P21103>());
    tap("findList/1/freeBtn");
    // The free rewards above, the gold ones under the price.
    EXPECT_NE(findNode("freeList/0"), nullptr);
    EXPECT_EQ(findNode("freeList/1"), nullptr);
    EXPECT_NE(findNode("moneyList/1"), nullptr);
    EXPECT_EQ(findNode("moneyList/2"), nullptr);
    tap("okBtn");
    settle();
    // The second row carries group 8: the request names the group's id, not the row's index.
    EXPECT_EQ(sent<proto::P21103>().group, 8u);
    EXPECT_EQ(countSent<proto::P21103>(), 1);
}

}  // namespace
}  // namespace game
