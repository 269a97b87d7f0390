/*
 * Opens the charge window from the main screen and checks its tiers, its VIP line and its balance
 * line. The tiers are drawn only after the server's list of bought tiers has come, and are drawn
 * again with each later list, so the tests send that list before they touch a tier. A tap on a
 * tier sends a command to the server, which the tests read back.
 */
#include <gmock/gmock.h>

#include "data/cfg/ChargeData.h"
#include "data/cfg/VipData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_120.h"
#include "data/table/Table.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "game/charge/ChargeCtrl.h"
#include "game/sdk/SDKManager.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ChargeScreen : public support::InGame {
protected:
    void SetUp() override {
        // Goes in before InGame::SetUp brings the game up, so the flag is there from the start.
        settings.set("chargeFlag", "1");
        InGame::SetUp();
    }

    void open() {
        tap("fun_open_charge");
        runUntil([] { return isOpen("ChargeUI"); });
    }

    /// The tiers' items, in the order of their tiers.
    std::vector<engine::Node*> items() {
        // The pointers are borrowed from the container, and a new list replaces the nodes. Fetch
        // them again after each list, as item() does on every call.
        std::vector<engine::Node*> shown;
        for (const auto& child : find<engine::ScrollView>("scrollList").getContainer().getChildren()) {
            shown.push_back(child.get());
        }
        return shown;
    }
    engine::Node& item(size_t tierPlace) { return *items().at(tierPlace); }
    engine::Node& part(size_t tierPlace, std::string_view name) { return *item(tierPlace).findChild(name); }
    bool badgeShown(size_t tierPlace) { return part(tierPlace, "Image_8").isVisible(); }
};

TEST_F(ChargeScreen, ShowsTheListedTiersInTwoRowsOnceTheBoughtListArrivesAndATapHasTheServerCreditIt) {
    open();
    EXPECT_THAT(items(), IsEmpty());

    receive(proto::U12041{.list = {{1}}});
    ASSERT_THAT(items(), SizeIs(8));
    // Four tiers fill a row: place 3 ends the upper one at x 835, which is 10 + 3 × 275, and place
    // 4 starts the lower one at x 10.
    EXPECT_EQ(item(4).getPosition(), engine::Vec2(10, 15));
    EXPECT_EQ(item(3).getPosition(), engine::Vec2(835, 300));
    // Places count from 0 and tiers from 1, so the bought tier 1 is at place 0.
    EXPECT_FALSE(badgeShown(0));
    EXPECT_TRUE(badgeShown(1));
    EXPECT_THAT(screenText(), HasSubstr("￥ 30"));

    tap(part(3, "Image_1"));
    EXPECT_EQ(sent<proto::P10102>().cmd, "充值 1 9800");

    // The tiers are laid out afresh when the server's list changes: a bought tier loses its badge.
    receive(proto::U12041{.list = {{1}, {2}}});
    EXPECT_FALSE(badgeShown(1));
}

TEST_F(ChargeScreen, ADragThatEndsOnATierBuysNothing) {
    open();
    receive(proto::U12041{});
    peer().clearSent();
    // Stands for a drag still under way: the tap arrives but must not buy.
    ChargeCtrl::instance->setScrolling(true);
    tap(part(0, "Image_1"));
    EXPECT_FALSE(hasSent<proto::P10102>());
}

TEST_F(ChargeScreen, TheVipLineFollowsTheRechargeTotalUpToTheTopLevel) {
    open();
    // 120 of 300 fills 40% of the bar and leaves 180 to go; the recharge of 60 below raises the
    // total to 180.
    setAttrs({{"vip_lev", 1}, {"vip_exp", 120}});
    EXPECT_EQ(textOf("textProgress"), "120/300");
    EXPECT_EQ(find<engine::LoadingBar>("vip_bar").getPercent(), 40);
    EXPECT_EQ(textOf("need_gold_txt"), "180");
    EXPECT_TRUE(isShown("need_mc"));
    // The recharge total counts too, not only the experience.
    setAttr("charge", 60);
    EXPECT_EQ(textOf("textProgress"), "180/300");

    setAttr("vip_lev", 10);
    EXPECT_FALSE(isShown("need_mc"));
    EXPECT_FALSE(isShown("imgRightVip"));
    EXPECT_EQ(textOf("max_txt"), "已达到最高VIP等级");
    // At the top level both sides show the last goal, not the player's own 180, and the bar is
    // full.
    EXPECT_EQ(textOf("textProgress"), "200000/200000");
    EXPECT_EQ(find<engine::LoadingBar>("vip_bar").getPercent(), 100);
}

TEST_F(ChargeScreen, ATierWithoutABonusAndALevelThatNeedsNoGoldDrawWithoutFault) {
    config::edit(config::ChargeData).DATA1[1][2].gain.clear();
    // A goal of 0 must fill the bar rather than be divided by.
    config::edit(config::VipData).DATA1[1].gold = 0;
    open();
    receive(proto::U12041{});
    EXPECT_FALSE(badgeShown(2));
    EXPECT_TRUE(badgeShown(3));
    EXPECT_EQ(find<engine::LoadingBar>("vip_bar").getPercent(), 100);
}

TEST_F(ChargeScreen, TheBalanceLineShowsOnlyABalance) {
    payState.PayAmount = 3000;
    open();
    EXPECT_EQ(textOf("yueText"), "账户余额:3000");
    payState.PayAmount = 0;
    // Opening again redraws the line, now with nothing to show.
    ChargeCtrl::instance->openView();
    runUntil([] { return isOpen("ChargeUI"); });
    EXPECT_FALSE(isShown("yueText"));
}

}  // namespace
}  // namespace game
