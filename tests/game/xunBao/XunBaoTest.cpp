// The treasure hunt as the server drives it: the groups that open at each scene entry and the pools they ask for, the
// window's tabs, banner, pool, prices and winners, the draws and their gold question, the own record's pop-up and the
// HUD dot.
#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/TreasureData.h"
#include "data/proto/proto_311.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/common/GameItem.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/settlement/SettlementTexts.h"
#include "game/tips/TipsLogsView.h"
#include "game/xunBao/XunBaoCtrl.h"
#include "game/xunBao/XunBaoRows.h"
#include "game/xunBao/XunBaoTexts.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using Group = proto::U31101::Group;

// Serves both as the window's name and as the first part of the paths to its nodes.
constexpr std::string_view kWindow = "XunBaoViewUI";
/// Past the conditions of all three groups.
constexpr int kLevel = 200;
// The item whose name stands in a price when no key is used.
constexpr int kGold = 1;
// An id for which the treasure data has no row. It must not be given to keyOf, which dereferences
// the row.
constexpr int kUnknownGroup = 9;

// The key is the first item listed for a single draw of the group.
int keyOf(int group) {
    return config::TreasureData.findGroup(group)->one_item.front().base_id;
}

std::string nameOf(int baseId) {
    return config::ItemData.DATA1.at(baseId).name;
}

// Builds the expected text from the same template as the draw's cost, so price(kGold, 1800) is
// what ten draws of group 2 read.
std::string price(int baseId, int64_t count) {
    return config::lang.format(SettlementTexts::kDrawCost, nameOf(baseId), count);
}

// Plays the server's side: the helpers send the group list, the bag and the pools, and the tests
// look at what the window shows and asks for. The level is set in SetUp because a group's
// condition is judged when its list arrives.
class XunBao : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        setAttr("role_lev", kLevel);
        advance(15);  // the level's achievement prompt closes by itself
    }

    // A list makes the client ask for pools. Those requests are cleared here, so that a test
    // counts only what comes after. In each pair the group comes first, then the number that
    // decides whether its pool is asked for.
    void openGroups(std::vector<Group> groups) {
        receive(proto::U31101{.list = std::move(groups)});
        peer().clearSent();
    }
    // Sends the bag as a whole and not as an addition, so hold({}) takes a key away again.
    void hold(std::vector<proto::ItemEntry> items) {
        receive(support::bagOf(std::move(items)));
        settle();
    }
    void holdKeyOf(int group, int64_t count = 1) { hold({support::itemEntry(1, keyOf(group), count)}); }
    // Goes through the controller and not through the HUD, so it works whatever the HUD shows.
    void openWindow() {
        XunBaoCtrl::instance->openView();
        settle();
        ASSERT_TRUE(isOpen(kWindow));
    }
    /// A pool whose entries hold prizes of these counts, 0 for an entry without a prize.
    void pool(int group, std::vector<int64_t> counts) {
        // Entry ids start at 1 while the counts are indexed from 0. The prizes are the same item
        // throughout, so the count is what tells the cells apart: {1, 2, 0, 4, 5} gives five
        // entries, the third without a prize.
        proto::U31109 shown{.group = proto::fit(group)};
        for (size_t i = 0; i < counts.size(); ++i) {
            proto::U31109::Entry entry{.id = proto::fit(i + 1), .type = 1};
            if (counts[i] > 0) entry.list.push_back(support::itemEntry(0, support::kMaterialItem, counts[i]));
            shown.list.push_back(entry);
        }
        receive(shown);
    }
    // An empty cell gives nullopt, which differs from a prize of quantity 0. Cells are numbered
    // from 1.
    std::optional<int64_t> cellCount(int cell) {
        const auto& data = getClass<GameItem>(find(fmt::format("{}/panelItem_{}", kWindow, cell))).getData();
        return data ? std::optional(data->quantity) : std::nullopt;
    }
    // The index is the tab's place in the row, counted from 0, and not the group's number. With
    // groups 1, 3 and 2 in the list, index 1 is group 3.
    void chooseTab(int index) {
        tap(fmt::format("{}/titleList/{}", kWindow, index));
        settle();
    }
    bool tabDotted(int index) { return isShown(fmt::format("{}/titleList/{}/red_point", kWindow, index)); }
    std::string bannerSheet() { return find<engine::ImageView>("imgAD").getPicture().getSheetPath(); }
};

TEST_F(XunBao, EverySceneEntryAsksTheGroupsAndEachListAsksThePoolsOfTheGroupsThatShowOne) {
    // Played twice to show that asking is tied to each entry and not just to the first.
    for (int entry = 0; entry < 2; ++entry) {
        changeScene(kStartMap);
        EXPECT_EQ(countSent<proto::P31100>(), 1);
        peer().clearSent();
        receive(proto::U31101{.list = {{1, 1}, {2, 0}, {kUnknownGroup, 1}, {3, 1}}});
        // Two requests for four groups: group 2 has 0 as its second number, and group 9 has no
        // row.
        ASSERT_EQ(countSent<proto::P31108>(), 2);
        EXPECT_EQ(peer().allSent<proto::P31108>().at(0).group, 1);
        EXPECT_EQ(peer().allSent<proto::P31108>().at(1).group, 3);
        peer().clearSent();
    }
    // A group without a row, or one whose condition does not hold, has no place in the open list; "switch" plays no
    // part in it. A level reached later opens a group only with the next list.
    const auto& open = XunBaoCtrl::instance->getModel().getOpenActivity();
    // Groups 1, 2 and 3 are open. Group 2 counts although its pool was not asked for, and only
    // group 9 is left out.
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[1].grp, 2);
    setAttr("role_lev", 140);  // past group 1's condition (130), short of group 3's (160)
    receive(proto::U31101{.list = {{1, 1}, {3, 1}}});
    ASSERT_EQ(XunBaoCtrl::instance->getModel().getOpenActivity().size(), 1u);
    setAttr("role_lev", kLevel);
    // The level now fits group 3 as well, but no new list has come, so the number stays at one.
    EXPECT_EQ(XunBaoCtrl::instance->getModel().getOpenActivity().size(), 1u);
}

TEST_F(XunBao, TheWindowStartsOnTheGroupWhoseKeyIsHeldWithItsBannerAndPriceAndAsksItsWinnersTwice) {
    openGroups({{1, 1}, {2, 1}, {3, 1}});
    // Holding this key is what makes the window start on group 2, the second tab, and not on the
    // first.
    holdKeyOf(2);
    openWindow();
    EXPECT_EQ(XunBaoCtrl::instance->getCurTag(), 2);
    // Opening with tabs asks for the winners twice. The test below, where no tab exists, sees one
    // request.
    EXPECT_EQ(countSent<proto::P31104>(), 2);
    EXPECT_EQ(sent<proto::P31104>().group, 2);
    EXPECT_TRUE(isShown(fmt::format("{}/titleList/1/tab_s", kWindow)));
    EXPECT_TRUE(isShown(fmt::format("{}/titleList/0/tab_n", kWindow)));
    EXPECT_EQ(bannerSheet(), "res/newui/activityAdImage/3.csprite");
    // The single draw is priced in the key that is held. Ten draws are priced in gold even so.
    EXPECT_EQ(textOf("lblExtract_1"), price(keyOf(2), 1));
    EXPECT_EQ(textOf("lblExtract_2"), price(kGold, 1800));
    EXPECT_EQ(find<engine::Button>("btnExtract_2").getTitleText(), config::lang.format(XunBaoTexts::kDrawTimes, 10));

    // Another tab: its banner, prices and winners; the tab that is chosen already does nothing.
    peer().clearSent();
    // Index 2 is group 3, whose key is not held, so the single draw is priced in gold.
    chooseTab(2);
    EXPECT_EQ(XunBaoCtrl::instance->getCurTag(), 3);
    EXPECT_EQ(sent<proto::P31104>().group, 3);
    EXPECT_EQ(bannerSheet(), "res/newui/activityAdImage/24.csprite");
    EXPECT_EQ(textOf("lblExtract_1"), price(kGold, 150));
    peer().clearSent();
    chooseTab(2);
    EXPECT_FALSE(hasSent<proto::P31104>());
}

TEST_F(XunBao, AGroupWithoutARowStopsTheStartingGroupsWalkAndAnEmptyListOpensGroupOneWithoutTabs) {
    openGroups({{kUnknownGroup, 1}, {1, 1}, {2, 1}});
    // Group 2 would be the start if the search for a held key got that far.
    holdKeyOf(2);
    openWindow();
    EXPECT_EQ(XunBaoCtrl::instance->getCurTag(), 1) << "the walk stops at group 9, so the first open group is taken";
    // Closed so that the next opening chooses its group afresh.
    tap("closeButton");

    openGroups({});
    openWindow();
    EXPECT_EQ(XunBaoCtrl::instance->getCurTag(), 1);
    // openGroups cleared the earlier requests, so this counts the second opening alone.
    EXPECT_EQ(countSent<proto::P31104>(), 1);
    EXPECT_EQ(find<engine::ListView>("titleList").getItemCount(), 0);
    EXPECT_EQ(textOf("lblExtract_1"), price(kGold, 150));
}

TEST_F(XunBao, ThePoolFillsItsCellsInOrderAndEmptiesEveryCellThatTheGroupsPoolDoesNotReach) {
    // Deliberately out of order, so that a tab's index and its group's number differ.
    openGroups({{1, 1}, {3, 1}, {2, 1}});
    std::vector<int64_t> full(17);
    // Cell n gets count n, so a prize in the wrong place shows up as a wrong number.
    for (int i = 0; i < 17; ++i) full[i] = i + 1;
    pool(1, full);
    // Ten prizes for a window of 17 cells: cell 1 holds 31, cell 10 holds 40, and cells 11 to 17
    // must lose what group 1 had put there.
    pool(3, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40});
    openWindow();
    for (int cell = 1; cell <= 17; ++cell) EXPECT_EQ(cellCount(cell), cell) << cell;
    shot("group-1");

    chooseTab(1);
    for (int cell = 1; cell <= 10; ++cell) EXPECT_EQ(cellCount(cell), 30 + cell) << cell;
    for (int cell = 11; cell <= 17; ++cell) EXPECT_FALSE(cellCount(cell)) << "group 1's prize left in " << cell;

    // A group whose pool has not come shows empty cells, not another group's.
    chooseTab(2);
    for (int cell = 1; cell <= 17; ++cell) EXPECT_FALSE(cellCount(cell)) << cell;

    // An entry without a prize ends the pool there.
    chooseTab(0);
    // Arrives while group 1 is current, and is seen once group 3's tab is chosen.
    pool(3, {1, 2, 0, 4, 5});
    chooseTab(1);
    EXPECT_EQ(cellCount(2), 2);
    // Entry 3 is empty, so entries 4 and 5 do not show either, although they have prizes.
    for (int cell = 3; cell <= 17; ++cell) EXPECT_FALSE(cellCount(cell)) << cell;
}

TEST_F(XunBao, ADrawTakesTheKeyAtOnceAndElseAsksAboutTheGoldWhichATickSilencesForTheDay) {
    openGroups({{1, 1}});
    holdKeyOf(1);
    setAttr("assets_gold", 100);
    openWindow();
    XunBaoCtrl::instance->send31102({.group = 1, .type = 3});
    EXPECT_FALSE(hasSent<proto::P31102>()) << "a draw of no kind";
    // The key is held, so the request goes out with no question, although 100 gold would not pay
    // for the draw.
    tap("btnExtract_1");
    EXPECT_EQ(sent<proto::P31102>().group, 1);
    EXPECT_EQ(sent<proto::P31102>().type, proto::P31102::kOnce);
    // Ten draws never take the key: 100 gold is short of 1350.
    peer().clearSent();
    tap("btnExtract_2");
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang[289]);
    EXPECT_FALSE(hasSent<proto::P31102>());
    tap("DiscardPanelUI/closeButton");

    hold({});
    // One short of the single draw's price. At 150, set below, the question comes in place of this
    // refusal.
    setAttr("assets_gold", 149);
    tap("btnExtract_1");
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang[289]);
    tap("DiscardPanelUI/closeButton");

    setAttr("assets_gold", 150);
    tap("btnExtract_1");
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang.format(XunBaoTexts::kConfirmGoldDraw, "150", "1"));
    // The question alone sends nothing; the request waits for the confirm button.
    EXPECT_FALSE(hasSent<proto::P31102>());
    tap("CheckBox");
    tap("confirmButton");
    EXPECT_EQ(countSent<proto::P31102>(), 1);
    // The tick has silenced the question, so this tap sends the second request at once. Nothing
    // here lowers the gold, so the draw can still be paid for.
    tap("btnExtract_1");
    EXPECT_FALSE(isOpen("DiscardPanelUI"));
    EXPECT_EQ(countSent<proto::P31102>(), 2);
}

TEST_F(XunBao, AWindowsDrawOpensItsResultWhoseDrawAgainTakesTheCurrentGroup) {
    openGroups({{1, 1}, {2, 1}});
    // Two keys, so that the draw does not depend on the last one.
    holdKeyOf(2, 2);
    openWindow();
    ASSERT_EQ(XunBaoCtrl::instance->getCurTag(), 2);
    tap("btnExtract_1");
    EXPECT_EQ(sent<proto::P31102>().group, 2);
    // The server's answer to the draw opens the result window. The bag is not sent again, so the
    // key still pays for the draw offered there.
    receive(proto::U31103{.list = {support::itemEntry(0, support::kMaterialItem, 5)}, .jifen = 4});
    settle();
    ASSERT_TRUE(isOpen("SettlementXunBaoView"));
    EXPECT_EQ(textOf("SettlementXunBaoView/lblXiaoHao"), price(keyOf(2), 1));
    peer().clearSent();
    tap("SettlementXunBaoView/btnBuy");
    EXPECT_EQ(sent<proto::P31102>().group, 2);
    EXPECT_EQ(sent<proto::P31102>().type, proto::P31102::kOnce);
    EXPECT_FALSE(isOpen("SettlementXunBaoView"));
}

TEST_F(XunBao, WinnersShowForTheCurrentGroupWithTheirLocalMinuteAndOnlyTheFirstPrize) {
    openGroups({{1, 1}, {3, 1}});
    openWindow();
    EXPECT_FALSE(isShown("recordList"));
    // Any valid local date will do. Only the time of day is replaced, and turning it back through
    // the same clock gives 13:05 in whatever time zone the test runs. The 59 seconds show that the
    // minute is cut and not rounded.
    std::tm at = engine::Clock::instance->localDate(0);
    at.tm_hour = 13, at.tm_min = 5, at.tm_sec = 59;
    const auto time = static_cast<uint32_t>(engine::Clock::instance->fromLocalDate(at));
    // The name contains markup, which the line must show as plain characters. Two prizes are
    // given, and only the first may be named.
    const proto::U31105::Winner winner{.name = "<b>青丘</b>",
                                       .list = {support::itemEntry(0, keyOf(3)), support::itemEntry(0, kGold, 10)},
                                       .time = time};
    receive(proto::U31105{.group = 3, .role = {winner, winner}});
    EXPECT_FALSE(isShown("recordList")) << "another group's winners";
    chooseTab(1);
    // Sent again after the change of tab, as the group must match the one that is current when the
    // winners come.
    receive(proto::U31105{.group = 3, .role = {winner, winner}});
    ASSERT_TRUE(isShown("recordList"));
    EXPECT_EQ(textOf("recordList/0"),
              "13:05|" + config::lang.format(XunBaoTexts::kWinnerLine, "<b>青丘</b>", "符印寻宝", nameOf(keyOf(3))));
    shot("winners");
}

TEST_F(XunBao, TheRecordButtonAsksAndOnlyItsAnswerOpensThePopUpOfOwnPrizesInTheirColours) {
    openGroups({{1, 1}});
    receive(proto::U31107{.group = 1, .list = {support::itemEntry(0, keyOf(1))}});
    EXPECT_FALSE(isOpen("XunBaoLogsUI")) << "an answer while the window is closed opens nothing";

    openWindow();
    tap("btnOperate_2");
    EXPECT_EQ(sent<proto::P31106>().group, 1);
    // An answer without prizes still opens the pop-up, with the picture for an empty record.
    receive(proto::U31107{.group = 1});
    ASSERT_TRUE(isOpen("XunBaoLogsUI"));
    EXPECT_TRUE(isShown("XunBaoLogsUI/nothing_img"));

    const int prize = keyOf(1);
    // Comes while the pop-up is open, which must swap the empty picture for the rows.
    receive(proto::U31107{.group = 1, .list = {support::itemEntry(0, prize, 3), support::itemEntry(0, kGold, 5)}});
    EXPECT_FALSE(isShown("XunBaoLogsUI/nothing_img"));
    EXPECT_EQ(textOf("XunBaoLogsUI/listView/0"), "恭喜获得" + nameOf(prize) + "×3");
    shot("own-prizes");
    tap("XunBaoLogsUI/btnClose");
    EXPECT_TRUE(isOpen(kWindow));
}

TEST_F(XunBao, TheHudButtonAndTheOpenWindowAreDottedForKeyItemsOnly) {
    engine::Node* button = FuncOpenConfig::findButton("fun_open_treasure");
    ASSERT_TRUE(button);
    // Before the first list no group is open, whatever the bag holds.
    holdKeyOf(1);
    // The dot is put there by hand, so that the check has to take it off and not merely leave it
    // out.
    util::Tools::addRedPoint(button, true);
    XunBaoCtrl::instance->checkRedPoint();
    EXPECT_FALSE(util::Tools::hasRedPoint(*button));

    hold({});
    openGroups({{1, 1}, {2, 1}});
    setAttr("assets_gold", 100000);
    XunBaoCtrl::instance->checkRedPoint();
    EXPECT_FALSE(util::Tools::hasRedPoint(*button)) << "gold never lights it";

    // Opened with an empty bag, so the window starts on group 1, and the key that comes next
    // belongs to the other tab.
    openWindow();
    holdKeyOf(2);
    XunBaoCtrl::instance->checkRedPoint();
    EXPECT_TRUE(util::Tools::hasRedPoint(*button));
    EXPECT_FALSE(tabDotted(0));
    EXPECT_TRUE(tabDotted(1));
    EXPECT_FALSE(util::Tools::hasRedPoint(find("btnExtract_1"))) << "group 1 is current";
    // The dot on the draw button follows the current group, so choosing the tab of the held key
    // moves it into view.
    chooseTab(1);
    XunBaoCtrl::instance->checkRedPoint();
    EXPECT_TRUE(util::Tools::hasRedPoint(find("btnExtract_1")));
    EXPECT_EQ(textOf("lblExtract_1"), price(keyOf(2), 1));

    hold({});
    XunBaoCtrl::instance->checkRedPoint();
    EXPECT_FALSE(util::Tools::hasRedPoint(*button));
    EXPECT_FALSE(tabDotted(1));
    // With the key gone the single draw is priced in gold again, at group 2's own price.
    EXPECT_EQ(textOf("lblExtract_1"), price(kGold, 200));
}

TEST_F(XunBao, TheOtherButtonsOpenTheRulesAndThePointsShop) {
    openGroups({{1, 1}});
    openWindow();
    tap("btnOperate_1");
    EXPECT_NE(screenText().find("寻宝令"), std::string::npos);
    // Closes what the rules button opened. The treasure window is then opened anew, since the next
    // button is in it.
    closeOpenedWindows();
    openWindow();
    tap("btnOperate_3");
    EXPECT_TRUE(isOpen("ShopUI")) << describeScreen();
}

}  // namespace
}  // namespace game
