/*
 * Feeds server messages into the offline-hang feature and checks the model, the settings window,
 * the summary window and the requests sent back. Progress messages fill the model, which picks the
 * reward row to offer per family; the window draws those rows, and a tap sends a request whose
 * effect shows once the answer is received. One fixture enters the world first, so its tests start
 * from a known level with the totems lit. The other stops after booting, because the summary
 * message has to arrive between login and the first scene. The expected steps and places come from
 * the config tables, and some tests edit those tables before reading them.
 */
#include "data/cfg/BagConst.h"
#include "data/cfg/FabaoData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MiscData.h"
#include "data/cfg/OnhookData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_121.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_202.h"
#include "data/proto/proto_305.h"
#include "data/table/Table.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/bag/BagCtrl.h"
#include "game/hook/HookCtrl.h"
#include "game/hook/HookEvent.h"
#include "game/hook/HookPanel.h"
#include "game/operate/OperateCtl.h"
#include "game/settlement/SettlementTexts.h"
#include "support/Children.h"
#include "support/InGame.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shipped reward rows at a level of the fifth rebirth step: 200, 500, 1000 within 501 to 1200, and 2000, the last
// row, over every level.
constexpr int kLevel = 510;
// This number is the type in the messages as well as the key into DATA2 and DATA3 of the hang
// tables. The fox row also comes first in the offered list, which is why the tests look at
// front().
constexpr int kFox = 1;
// Withholding this one id is enough to take the fox family out of the list.
constexpr int kFoxTotem = 6002;
constexpr int kCard = 4000009;
constexpr int kBoundShop = 2;

// A family's kills and claimed steps in short form, so that a test can write {kFox, 600, {200}}
// for 600 kills with the step of 200 claimed.
struct HookProgressFor {
    int type;
    uint32_t num;
    std::vector<uint32_t> claimed;

    // Left implicit on purpose of use: progress() pushes the short form straight into the message
    // list, and the claim answers take just its his part. Every claimed step becomes an entry of
    // its own, and an empty list means nothing claimed.
    operator proto::HookProgress() const {
        proto::HookProgress progress{.type = proto::fit(type), .num = num};
        for (const uint32_t step : claimed) progress.his.push_back({step});
        return progress;
    }
};

// The role stands at level 510 in the world before a test begins, with no progress received yet.
class OfflineHang : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", kLevel}});
        // Every totem is lit, so that no family waits for one.
        proto::U20201 totems;
        for (const config::TotemRow& totem : config::FabaoData.DATA2)
            totems.list.push_back({proto::fit(totem.skin_id)});
        receive(totems);
        AchievementCtrl::instance->getAchieveMentClose();
        // Comes last, so that requests sent during the start are not taken for something the test
        // caused.
        peer().clearSent();
    }

    static const HookModelModel& model() { return HookCtrl::instance->getModel(); }
    // Builds the role that the model is asked about. Passing a predicate lets a test put out one
    // totem without a server message; the default takes any id as lit.
    static HookRole lit(std::function<bool(int)> totems = [](int) { return true; }) {
        return {.level = kLevel, .isTotemActive = std::move(totems)};
    }
    // Reduces the offered rows to pairs of type and step, in the model's order, so that a whole
    // offer can be compared at once.
    static std::vector<std::pair<int, int>> rows(const HookRole& role) {
        std::vector<std::pair<int, int>> typeAndStep;
        for (const config::HookRewardRow* row : model().getHookTempInfo(role))
            typeAndStep.emplace_back(row->type, row->step);
        return typeAndStep;
    }
    // Sends the full report of remaining time and progress. The default of 800 minutes lies above
    // 720, the value at which the tests below see the add button's dot go out.
    void progress(std::vector<HookProgressFor> types, uint16_t minutes = 800) {
        proto::U30501 list{.time = minutes};
        for (const HookProgressFor& type : types) list.type_list.push_back(type);
        receive(list);
    }
    // Puts the cards into the bag as a single stack, so count is the size of that stack and not a
    // number of cells.
    void holdCards(uint32_t count) {
        receive(proto::U16001{
            config::STORAGETYPE_BAG, 100, {{.id = 77, .base_id = kCard, .bind = 1, .quantity = count, .pos = 1}}});
    }
    void openSettings() {
        HookCtrl::instance->showSetView();
        settle();
    }
};

TEST_F(OfflineHang, EachOpenFamilyOffersItsFirstUnclaimedRowOfTheLevelsRange) {
    EXPECT_EQ(HookCtrl::instance->getTime(), 0);
    // No report has come in, yet all five families offer their first step. The target stays empty,
    // because a family without a record does not count as one in progress.
    EXPECT_THAT(rows(lit()), ElementsAre(std::pair{1, 200}, std::pair{2, 200}, std::pair{3, 200}, std::pair{4, 200},
                                         std::pair{5, 200}));
    EXPECT_FALSE(model().checkRewardGetStatus(lit()));
    EXPECT_FALSE(model().getShowTempInfo(lit()));

    struct Case {
        const char* what;
        HookProgressFor fox;
        int row;
        bool claimable;
    };
    // The offer moves past claimed steps, not past reached ones: 600 kills with 200 claimed offer
    // 500, which is claimable. With the range up to 1000 claimed, 1500 kills fall short of 2000.
    // Once that is claimed too, the last row stays on offer but can't be claimed again, even with
    // 2500 kills.
    for (const Case& c : {
             Case{"short of the step", {kFox, 199, {}}, 200, false},
             Case{"exactly the step", {kFox, 200, {}}, 200, true},
             Case{"the step claimed", {kFox, 600, {200}}, 500, true},
             Case{"the whole range claimed", {kFox, 1500, {200, 500, 1000}}, 2000, false},
             Case{"every row claimed", {kFox, 2500, {200, 500, 1000, 2000}}, 2000, false},
         }) {
        SCOPED_TRACE(c.what);
        // The claim answer replaces the family's record whole, so no case inherits kills or claims
        // from the one before.
        receive(proto::U30504{.type = kFox, .num = c.fox.num, .his = proto::HookProgress(c.fox).his});
        EXPECT_EQ(rows(lit()).front(), std::pair(kFox, c.row));
        EXPECT_EQ(model().checkRewardGetStatus(lit()), c.claimable);
        EXPECT_EQ(model().hasAward(lit()), c.claimable);
    }
}

TEST_F(OfflineHang, AFamilyWithoutItsTotemOrBelowItsLevelIsLeftOutAndLightsNoDot) {
    // 900 kills make the step of 200 claimable, so the totem alone decides whether the dot lights.
    progress({{kFox, 900, {}}});
    const auto foxUnlit = lit([](int totem) { return totem != kFoxTotem; });
    EXPECT_EQ(rows(foxUnlit).size(), 4u);
    EXPECT_NE(rows(foxUnlit).front().first, kFox);
    EXPECT_FALSE(model().checkRewardGetStatus(foxUnlit));
    EXPECT_TRUE(model().checkRewardGetStatus(lit()));
    // The 2000 row spans every level, but it does not bring a family in at level 100.
    EXPECT_THAT(rows({.level = 100, .isTotemActive = [](int) { return true; }}), IsEmpty());
}

TEST_F(OfflineHang, TheShownTargetIsTheFirstFamilyShortOfItsLastStep) {
    // Kills decide here, not claims: the fox has claimed nothing but has reached 2000, so it is
    // passed over. Family 2 with 350 kills and 200 claimed is next, and its target is 500.
    progress({{kFox, 2000, {}}, {2, 350, {200}}});
    const auto shown = model().getShowTempInfo(lit());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type, 2);
    EXPECT_EQ(shown->num, 350);
    EXPECT_EQ(shown->row->step, 500);

    // Now both families with a record have reached 2000, so no target is left. The offers remain,
    // since reaching a step does not claim it.
    receive(proto::U30502{.type = 2, .num = 2000});
    EXPECT_FALSE(model().getShowTempInfo(lit()));
    EXPECT_EQ(rows(lit()).size(), 5u);
}

TEST_F(OfflineHang, ReportsKeepWhatTheyLeaveOutButAClaimReplacesItsFamilyWhole) {
    progress({{kFox, 300, {200}}, {2, 10, {}}}, 719);
    // The second list leaves the fox out, and its claimed 200 has to survive that. The time is
    // overwritten, and family 2 goes from 10 to 20 kills.
    progress({{2, 20, {}}}, 30);
    EXPECT_EQ(HookCtrl::instance->getTime(), 30);
    EXPECT_TRUE(model().getIsGot(kFox, 200));
    EXPECT_EQ(model().killsOf(2), 20);

    // An empty his in a claim answer is taken at its word: the 200 claimed before is forgotten.
    receive(proto::U30504{.type = kFox, .num = 310, .his = {}});
    EXPECT_FALSE(model().getIsGot(kFox, 200));
    // Kills of a family without a record start one with nothing claimed.
    receive(proto::U30502{.type = 4, .num = 7});
    EXPECT_EQ(model().killsOf(4), 7);
    EXPECT_FALSE(model().getIsGot(4, 200));
    receive(proto::U30508{.time = 900});
    EXPECT_EQ(HookCtrl::instance->getTime(), 900);
}

TEST_F(OfflineHang, HangPlacesComeFromTheHighestTierThatTheLevelReaches) {
    EXPECT_THAT(HookModelModel::getAvailableKillPos(kFox, 100), IsEmpty());
    const auto& tiers = config::OnhookData.DATA2.at(kFox);
    // Level 950 lies past the tier that starts at 901, so the places of that tier are expected.
    // The assertion below guards the dereference in case the table has no such tier.
    const auto at901 = std::ranges::find(tiers, 901, &config::HookTierRow::lv);
    ASSERT_NE(at901, tiers.end());
    const auto places = HookModelModel::getAvailableKillPos(kFox, 950);
    ASSERT_EQ(places.size(), at901->pos.size());
    EXPECT_EQ(places[0].x, at901->pos[0].x);
    EXPECT_THAT(HookModelModel::getAvailableKillPos(9, 950), IsEmpty());
}

TEST_F(OfflineHang, AFamilyWhoseFirstRewardNamesNoItemIsLeftOut) {
    // Only the first row loses its gain, yet the whole family drops out and family 2 moves to the
    // front. An item id that names nothing has the same effect on family 2 afterwards.
    config::edit(config::OnhookData).DATA3[kFox].front().gain.clear();
    EXPECT_EQ(rows(lit()).front().first, 2);
    config::edit(config::OnhookData).DATA3[2].front().gain = {{999'999'999, 0, 1}};
    EXPECT_EQ(rows(lit()).front().first, 3);
}

TEST_F(OfflineHang, TheSettingsShowTimeStepAndRowsAndClaimThroughTheServer) {
    holdCards(3);
    // 719 minutes are 11 hours and 59 minutes, one minute under the limit of 720. With cards in
    // the bag, that lights the dot on the add button.
    progress({{kFox, 200, {}}}, 719);
    openSettings();
    EXPECT_EQ(textOf("OnHookUI/t_2"), "11:59:00");
    EXPECT_TRUE(util::Tools::hasRedPoint(find("OnHookUI/addButton")));
    EXPECT_EQ(textOf("ScrollView/hookType1/t_3"), "(200/200)");
    EXPECT_FALSE(isShown("ScrollView/hookType1/item_2"));
    auto& claim = find<engine::Button>("ScrollView/hookType1/b_1");
    EXPECT_TRUE(claim.isEnabled());
    EXPECT_TRUE(util::Tools::hasRedPoint(claim));
    EXPECT_FALSE(find<engine::Button>("ScrollView/hookType2/b_1").isEnabled());
    shot("settings");

    tap("ScrollView/hookType1/b_1");
    EXPECT_EQ(sent<proto::P30503>().type, kFox);
    EXPECT_EQ(sent<proto::P30503>().step, 200u);
    // Nothing moves until the server lists the step.
    EXPECT_EQ(textOf("ScrollView/hookType1/t_3"), "(200/200)");
    // With 200 listed as claimed, the row moves on to 500. The 200 kills are short of that, so the
    // button is disabled and its dot goes out.
    receive(proto::U30504{.type = kFox, .num = 200, .his = {{200}}});
    EXPECT_EQ(textOf("ScrollView/hookType1/t_3"), "(200/500)");
    EXPECT_TRUE(isShown("ScrollView/hookType1/item_2"));
    EXPECT_FALSE(find<engine::Button>("ScrollView/hookType1/b_1").isEnabled());
    EXPECT_FALSE(util::Tools::hasRedPoint(find("ScrollView/hookType1/b_1")));

    // At 720 minutes the dot goes out although the three cards are still held.
    receive(proto::U30508{.time = 720});
    EXPECT_EQ(textOf("OnHookUI/t_2"), "12:00:00");
    EXPECT_FALSE(util::Tools::hasRedPoint(find("OnHookUI/addButton")));
}

TEST_F(OfflineHang, AddingTimeUsesHeldCardsOrOffersToBuyOne) {
    receive(proto::U12101{kBoundShop, {{.base_id = kCard, .price = 20}}});
    progress({}, 0);
    openSettings();
    // Zero minutes read "00:00", without the hours. No card is held, so the dot stays dark even
    // with no time left.
    EXPECT_EQ(textOf("OnHookUI/t_2"), "00:00");
    EXPECT_FALSE(util::Tools::hasRedPoint(find("OnHookUI/addButton")));
    tap("OnHookUI/addButton");
    EXPECT_TRUE(isOpen("QuickPurchaseUI")) << describeScreen();
}

TEST_F(OfflineHang, AddingTimeWithCardsOpensBatchUse) {
    holdCards(4);
    progress({}, 0);
    openSettings();
    tap("OnHookUI/addButton");
    EXPECT_TRUE(isOpen("BatchPanelUI")) << describeScreen();
}

TEST_F(OfflineHang, TheShoeFliesToAHangPlaceAndClosesTheWindow) {
    progress({{kFox, 0, {}}});
    openSettings();
    tap("ScrollView/hookType1/i_2");
    EXPECT_FALSE(isOpen("OnHookUI"));
}

TEST_F(OfflineHang, TheNameStaysALinkThatWalksToAHangPlaceAfterARefresh) {
    progress({{kFox, 10, {}}});
    openSettings();
    // The refresh arrives between opening the window and the tap, so the link under test is the
    // one left after a redraw.
    receive(proto::U30502{.type = kFox, .num = 11});
    const auto links = support::childrenOf<engine::RichText>(find("ScrollView/hookType1"));
    // Exactly one link: a refresh that added a second beside the old one would fail here.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.front()->getPlainText(), "狐族怪物");
    tap(*links.front());
    EXPECT_FALSE(isOpen("OnHookUI"));
    EXPECT_TRUE(OperateCtl::instance->isFindingWay());
}

TEST_F(OfflineHang, AFamilyWithoutAHangPlaceAtTheLevelGoesNowhere) {
    // The tiers stay and only their places go, so the level still reaches a tier that has nowhere
    // to send the role. The name and the shoe then both have to leave the window open.
    for (config::HookTierRow& tier : config::edit(config::OnhookData).DATA2[kFox]) tier.pos.clear();
    progress({{kFox, 10, {}}});
    openSettings();
    const auto links = support::childrenOf<engine::RichText>(find("ScrollView/hookType1"));
    ASSERT_EQ(links.size(), 1u);
    tap(*links.front());
    tap("ScrollView/hookType1/i_2");
    EXPECT_TRUE(isOpen("OnHookUI"));
    EXPECT_FALSE(OperateCtl::instance->isFindingWay());
}

TEST_F(OfflineHang, TheHudHangEntryAndTheBagsCardConditionFollowTheModel) {
    const config::Conditions hookUse{{"hook"}};
    // The card may be used at 719 minutes and not at 720, the same limit that the add button's dot
    // follows. No card is held; the condition looks at the item given to it.
    progress({}, 719);
    EXPECT_TRUE(BagCtrl::checkCondition(hookUse, ItemInfo(kCard)));
    receive(proto::U30508{.time = 720});
    EXPECT_FALSE(BagCtrl::checkCondition(hookUse, ItemInfo(kCard)));

    EXPECT_FALSE(hookRedPoint());
    // This also sets the time to 800 minutes, so the dot comes from the claimable step and not
    // from time running out.
    progress({{kFox, 200, {}}});
    EXPECT_TRUE(hookRedPoint());
    EXPECT_TRUE(HookCtrl::instance->getShowTempInfo().has_value());
    EXPECT_EQ(HookCtrl::instance->getTypeName(kFox), "狐族怪物");
}

// Boots without logging in, so that a test can place the summary message between logIn and
// enterWorld.
class OfflineSummary : public support::InGame {
protected:
    void SetUp() override { boot(); }
};

TEST_F(OfflineSummary, ShowsOnceAtTheFirstSceneAndNeverLater) {
    logIn();
    receive(proto::U30506{.time = 30, .lev = 500, .exp = 9000, .reward = {{3400001, 1, 2}}});
    // Both summaries arrive before the scene, and the later one is shown: level 505, 12000
    // experience and two items.
    receive(proto::U30506{.time = 1500, .lev = 505, .exp = 12000, .reward = {{3400001, 1, 3}, {2, 1, 50}}});
    enterWorld({{"role_lev", kLevel}});
    settle();
    ASSERT_TRUE(isOpen("SettlementHookView")) << describeScreen();
    // 1500 minutes are a day and one hour; the time left is not known yet.
    EXPECT_EQ(textOf("SettlementHookView/timeLine"),
              config::lang.format(SettlementTexts::kHookTimes, util::Tools::formatTime2(1500 * 60), "00:00:00"));
    EXPECT_THAT(textOf("SettlementHookView/timeLine"), testing::HasSubstr("1天1时"));
    EXPECT_EQ(textOf("SettlementHookView/levelLine"),
              config::lang.format(SettlementTexts::kHookLevels, util::Tools::convertStepLev(505),
                                  util::Tools::convertStepLev(kLevel)));
    EXPECT_EQ(textOf("SettlementHookView/expLine"), config::lang.format(SettlementTexts::kHookExp, 12000));
    EXPECT_TRUE(isShown("SettlementHookView/item_2"));
    EXPECT_FALSE(isShown("SettlementHookView/item_3"));
    // The row is fixed: two items stand where the layout puts the first two cells.
    EXPECT_FLOAT_EQ(findNode("SettlementHookView/item_1")->getPosition().x, 130);
    shot("summary");
    // Time alone does not close the window; the button does.
    advance(60);
    ASSERT_TRUE(isOpen("SettlementHookView"));
    tap("SettlementHookView/Button_1");
    EXPECT_FALSE(isOpen("SettlementHookView"));

    // The window has been shown once, so neither a new summary nor the next scene opens it again.
    receive(proto::U30506{.time = 10, .lev = 510, .exp = 100});
    changeScene(1002);
    settle();
    EXPECT_FALSE(isOpen("SettlementHookView"));
}

TEST_F(OfflineSummary, ShowsTheFirstFourItemsInAFixedRow) {
    logIn();
    // One reward more than the four that are expected to show.
    std::vector<proto::U30506::Reward> rewards(5, {3400001, 1, 1});
    receive(proto::U30506{.time = 20, .lev = 100, .exp = 10, .reward = rewards});
    // The time left is known before the scene this time: 90 minutes appear as 01:30:00 in the
    // place where the other summary shows zeros.
    receive(proto::U30508{.time = 90});
    enterWorld({{"role_lev", kLevel}});
    settle();
    ASSERT_TRUE(isOpen("SettlementHookView"));
    EXPECT_TRUE(isShown("SettlementHookView/item_4"));
    EXPECT_THAT(textOf("SettlementHookView/timeLine"), testing::HasSubstr("01:30:00"));
    shot("summary-four");
    tap("SettlementHookView/Button_1");
    EXPECT_FALSE(isOpen("SettlementHookView"));
}

}  // namespace
}  // namespace game
