/*
 * Drives the rebirth controller with server messages and role attributes, then reads back what it
 * sends, opens and tells. The fixture turns three kinds of event into strings in one list; passOf
 * empties that list, runs updatePop for a tab and returns what this pass told. The result for a
 * tab also stays in popList, from which tabToOpen picks. State and attributes carry over from step
 * to step inside a test, so the order of the steps is part of each case.
 */
#include <gmock/gmock.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/LevStepData.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/common/CommonCtrl.h"
#include "game/rebirth/RebirthCtrl.h"
#include "game/rebirth/RebirthTexts.h"
#include "game/rebirth/ReincarnationEvent.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "sys/EventManager.h"
#include "sys/Time.h"

namespace game {
namespace {

using proto::U20701;
using proto::U20704;
using proto::U20709;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// The level that the rebirth dungeon of step 2 asks for.
int stepTwoLevel() {
    return RebirthModel::rebirthLevel(2);
}

class Rebirth : public support::InGame {
protected:
    // The login's requests are dropped and the listeners added only after the world is entered, so
    // a test starts with nothing sent and nothing heard from the login itself.
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        support::unlockEveryTabOf("fun_open_rebirth");
        enterWorld({{"role_lev", 150}});
        peer().clearSent();
        _scope.listen(ReincarnationEvent::RECEIVE_STATE,
                      [this](bool ready) { heard.push_back(fmt::format("ready {}", ready)); });
        _scope.listen(GameEvent::COMMON_VIEW_POP_UPDATE, [this](const std::string& tab, bool show) {
            heard.push_back(fmt::format("tab {} {}", tab, show));
        });
        _scope.listen(MainEvent::SET_STRONG_LIST, [this](const StrongEntry& entry) {
            heard.push_back(fmt::format("hint {} {}", entry.type, entry.showBtn));
        });
    }

    static RebirthCtrl& ctrl() { return *RebirthCtrl::instance; }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    std::vector<std::string> take() { return std::exchange(heard, {}); }
    /// What one pass over the tab tells, apart from the function entry's own passes of every frame.
    std::vector<std::string> passOf(std::string_view tab, bool expected) {
        heard.clear();
        EXPECT_EQ(ctrl().updatePop(tab), expected) << tab;
        return take();
    }

    std::vector<std::string> heard;

private:
    // Declared after heard, so it is destroyed first: the listeners it holds write to heard.
    sys::Scope _scope;
};

TEST_F(Rebirth, AtLoginItAsksForTheRoleTheBeautyLineTheLuckyTasksAndTheRetrievalInThatOrder) {
    ctrl().sendNeedMessage();
    std::vector<int> ours;
    // The filter keeps the rebirth requests, 20700 to 20719, so requests of other features cannot
    // disturb the order checked below.
    for (const int id : peer().sentIds()) {
        if (id >= 20700 && id < 20720) ours.push_back(id);
    }
    EXPECT_THAT(ours, ElementsAre(20708, 20700, 20706, 20703));
}

TEST_F(Rebirth, TheOfferComesOnlyAtTheExactLevelOfTheNextRebirth) {
    setAttr("role_lev", stepTwoLevel());
    EXPECT_FALSE(isOpen("DiscardPanelUI")) << "nothing before the role's state has come";

    receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() + 600, .count = 3});
    // From 3 below to 2 above in one change: the level passes the exact value without ever being
    // equal to it.
    setAttr("role_lev", stepTwoLevel() - 3);
    setAttr("role_lev", stepTwoLevel() + 2);
    settle();
    EXPECT_FALSE(isOpen("DiscardPanelUI")) << "a jump past the level offers nothing";

    setAttr("role_lev", stepTwoLevel() + 3);
    // The state's step is the index of the rebirth that comes next. With step 1 the level that
    // counts is rebirthLevel(1), so arriving at rebirthLevel(2) must offer nothing.
    receive(U20709{.step = 1, .exp = 5000, .exp_ts = now() + 600, .count = 3});
    setAttr("role_lev", stepTwoLevel());
    settle();
    EXPECT_FALSE(isOpen("DiscardPanelUI")) << "the level of another step's rebirth";

    receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() + 600, .count = 3});
    // The role already stands at step 2's level, so it moves off and arrives again; the offer
    // needs a change to the exact value while the matching state is known.
    setAttr("role_lev", stepTwoLevel() + 1);
    setAttr("role_lev", stepTwoLevel());
    settle();
    ASSERT_TRUE(isOpen("DiscardPanelUI"));
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang[RebirthTexts::kOffer]);
    tap("DiscardPanelUI/confirmButton");
    settle();
    EXPECT_TRUE(isOpen("RoleRebirthUI"));
}

TEST_F(Rebirth, LevelOneHundredIsNeverOffered) {
    auto& steps = config::edit(config::DungeonData).dungeon[config::kRebirthDungeon];
    // Step 0's condition is replaced in the tables so that the case does not rest on the shipped
    // one. The role then arrives at 100 from 99, a change of the kind that brings the offer at
    // other levels.
    steps[0].conds = {{.label = "lev", .target = 1, .target_value = 0}};
    receive(U20709{.step = 0, .exp = 5000, .exp_ts = now() + 600, .count = 3});
    setAttr("role_lev", 99);
    setAttr("role_lev", 100);
    settle();
    EXPECT_FALSE(isOpen("DiscardPanelUI"));
}

TEST_F(Rebirth, TheFurnaceTellsTheTutorialOnceForEachIntervalThatRunsOut) {
    std::vector<bool> told;
    sys::Scope scope;
    scope.listen(ReincarnationEvent::RECEIVE_STATE, [&](bool ready) { told.push_back(ready); });
    // The end lies 5 seconds in the past, so the dot is lit at once, yet the first state sends no
    // RECEIVE_STATE: told is still empty when the next message arrives.
    receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() - 5, .count = 3});
    EXPECT_THAT(passOf(RebirthTab::kRole, true), ElementsAre("tab RebirthRole true"))
        << "an interval complete at login is not told";

    receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() + 10, .count = 2});
    EXPECT_THAT(told, ElementsAre(false)) << "a collection starts a new interval";
    // The same state again must not repeat the false; told is compared with a single false further
    // down.
    receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() + 10, .count = 2});
    // Far below its rebirth's level the tab's dot is the furnace's.
    EXPECT_THAT(passOf(RebirthTab::kRole, false), ElementsAre("tab RebirthRole false"));

    // The function entry's passes notice the end of the interval by themselves, and tell it once.
    advance(11);
    EXPECT_THAT(told, ElementsAre(false, true));
    // The end was already told during advance, so this pass yields the tab's line without a second
    // "ready true".
    EXPECT_THAT(passOf(RebirthTab::kRole, true), ElementsAre("tab RebirthRole true"));
    EXPECT_THAT(told, ElementsAre(false, true));
}

TEST_F(Rebirth, TheRoleTabsDotComesFromTheFurnaceAndFromTheNextRebirthsLevel) {
    EXPECT_THAT(passOf(RebirthTab::kRole, false), ElementsAre("tab RebirthRole false"))
        << "no state yet, but the tab is told";

    struct Case {
        int step;
        int level;
        int count;
        int sinceReady;  ///< Seconds since the furnace was ready; below 0 for not yet.
        bool red;
    };
    // Either source lights the dot. At step 2 the exact level is enough while the furnace still
    // runs; one level below, the furnace must be ready, where 0 seconds already counts, and have a
    // collection left. Step 10 has no further rebirth, so even a huge level gives nothing and only
    // the furnace can light it.
    for (const Case& c : {Case{2, 0, 3, -60, true}, Case{2, -1, 3, -60, false}, Case{2, -1, 3, 0, true},
                          Case{2, -1, 0, 10, false}, Case{10, 999, 0, 0, false}, Case{10, 999, 1, 0, true}}) {
        SCOPED_TRACE(fmt::format("step {} level {} count {} since {}", c.step, c.level, c.count, c.sinceReady));
        // Step 10 has no rebirth of its own to ask a level of, so the base level is taken from
        // step 9, the last that has one.
        setAttr("role_lev", RebirthModel::rebirthLevel(std::min(c.step, 9)) + c.level);
        // A negative sinceReady puts the end in the future: -60 gives now() + 60, as the unsigned
        // subtraction wraps round to the right value.
        receive(U20709{.step = proto::fit(c.step),
                       .exp = 5000,
                       .exp_ts = static_cast<uint32_t>(now() - c.sinceReady),
                       .count = proto::fit(c.count)});
        passOf(RebirthTab::kRole, c.red);
        EXPECT_EQ(ctrl().popList().at("RebirthRole"), c.red);
    }
    EXPECT_EQ(ctrl().updatePop("RebirthNothing"), false);
}

TEST_F(Rebirth, TheBeautyTabsDotCountsTheRetrievalTheMilestonesAndTheNextLevel) {
    // A line at step 0, level 4 pays the price in row 5, that of the level it goes to. One point
    // less than this price must leave the dot off.
    const int64_t price = config::LevStepData.DATA2.at(0).at(5).loss.front().num;
    setAttr("assets_jiyuan", price - 1);
    EXPECT_THAT(passOf(RebirthTab::kBeauty, false), ElementsAre("tab RebirthBeauty false")) << "nothing known: no hint";

    receive(U20701{.step = 0, .step_lev = 4, .value = 0, .list = {{.target = 300, .status = 0}}});
    EXPECT_THAT(passOf(RebirthTab::kBeauty, false), ElementsAre("hint RebirthBeauty false", "tab RebirthBeauty false"));
    setAttr("assets_jiyuan", price);
    EXPECT_THAT(passOf(RebirthTab::kBeauty, true), ElementsAre("hint RebirthBeauty true", "tab RebirthBeauty true"));

    // With no points left the next level cannot light the dot, so the passes that follow show the
    // other sources one at a time.
    setAttr("assets_jiyuan", 0);
    receive(U20701{.step = 0, .step_lev = 4, .value = 310, .list = {{.target = 300, .status = 1}}});
    passOf(RebirthTab::kBeauty, true);  // a milestone to claim
    receive(
        U20701{.step = 0, .step_lev = 4, .value = 2000, .list = {{300, 2}, {600, 2}, {1000, 2}, {1500, 2}, {2000, 1}}});
    passOf(RebirthTab::kBeauty, false);  // a fifth milestone has no place on the page
    receive(U20704{.value = 25});
    passOf(RebirthTab::kBeauty, true);  // points to retrieve
    // Opening the retrieval is what silences it, without paying: the 25 points are still there
    // when the next pass gives false.
    ctrl().findInfo();
    closeOpenedWindows();
    passOf(RebirthTab::kBeauty, false);  // once the retrieval has been opened, for the rest of the run

    // Level 10 of a step leads into the next, whose level condition counts.
    const int stepOneLevel = RebirthModel::levelCondition(config::LevStepData.DATA2.at(1).at(0).conds);
    // The points are still 0, so a lit dot here also shows that moving to the next step costs
    // none.
    receive(U20701{.step = 0, .step_lev = 10, .value = 0, .list = {}});
    setAttr("role_lev", stepOneLevel);
    passOf(RebirthTab::kBeauty, true);
    setAttr("role_lev", stepOneLevel - 1);
    // A step without a level condition yields 0 and is open at any level, so the dot then stays
    // lit; with a condition, one level short turns it off.
    passOf(RebirthTab::kBeauty, stepOneLevel == 0);

    // At the very top there is no next level, and no hint either way.
    receive(U20701{.step = proto::fit(RebirthModel::maxBeautyStep()), .step_lev = 10, .value = 0, .list = {}});
    EXPECT_THAT(passOf(RebirthTab::kBeauty, false), ElementsAre("tab RebirthBeauty false"));
}

TEST_F(Rebirth, OnlyTheAnswerToTheOwnStepUpThatEntersANewStepIsAStepUp) {
    int stepUps = 0;
    sys::Scope scope;
    scope.listen(ReincarnationEvent::STEP_UP, [&](const U20701&) { ++stepUps; });
    // The request is remembered until the next U20701, whatever that answer holds. The level 3
    // answer uses it up, so the entry into step 1 right after it counts as unasked.
    ctrl().sendBeautyUpgrade();
    EXPECT_TRUE(hasSent<proto::P20702>());
    receive(U20701{.step = 0, .step_lev = 3});
    receive(U20701{.step = 1, .step_lev = 0});
    EXPECT_EQ(stepUps, 0) << "the first answer was at level 3, and cleared the request";

    // A claim is answered with the same message type, so a step_lev of 0 is not enough to tell a
    // step-up; an upgrade request must be waiting.
    ctrl().sendReceiveReward(300);
    EXPECT_EQ(sent<proto::P20711>().type, 300u);
    receive(U20701{.step = 1, .step_lev = 0});
    EXPECT_EQ(stepUps, 0) << "a claim is no step-up";

    ctrl().sendBeautyUpgrade();
    receive(U20701{.step = 2, .step_lev = 0});
    EXPECT_EQ(stepUps, 1);
}

TEST_F(Rebirth, TheRetrievalSaysWhenThereIsNothingAndOtherwiseAsksThePriceAndPaysWithGold) {
    ctrl().findInfo();
    settle();
    ASSERT_TRUE(isOpen("PopMsgUI")) << "nothing known counts as nothing to retrieve";
    EXPECT_THAT(textOf("PopMsgUI"), testing::HasSubstr(config::lang[RebirthTexts::kNothingToFind]));
    closeOpenedWindows();

    struct Case {
        uint32_t value;
        int gold;
    };
    config::edit(config::LevStepData).DATA4.find_val.value = 10;
    // One gold covers up to 10 points and a started ten costs a full gold: 25 / 10 is rounded up
    // to 3.
    for (const Case c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{25, 3}}) {
        EXPECT_EQ(RebirthModel::retrievalGold(c.value), c.gold) << c.value;
    }

    receive(U20704{.value = 25});
    // 2 gold and 1 bound gold make exactly the 3 that 25 points cost, so neither would be enough
    // alone. The payment goes first, then 20703 asks for the retrieval state anew.
    setAttr("assets_gold", 2);
    setAttr("assets_gold_bind", 1);
    peer().clearSent();
    ctrl().findInfo();
    settle();
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang.format(RebirthTexts::kFindPrice, 3, 25));
    tap("DiscardPanelUI/confirmButton");
    settle();
    const std::vector<int> ids = peer().sentIds();
    EXPECT_THAT(ids, ElementsAre(20705, 20703)) << "bound gold counts with gold";

    // Now 1 + 1 = 2 is short of 3. The price is still asked, since no new U20704 has come; the
    // shortage shows only on confirming, and the same dialog returns with another text.
    setAttr("assets_gold", 1);
    peer().clearSent();
    ctrl().findInfo();
    settle();
    tap("DiscardPanelUI/confirmButton");
    settle();
    EXPECT_FALSE(hasSent<proto::P20705>());
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang[289]) << "the recharge offer";
}

TEST_F(Rebirth, TheFunctionOpensTheFirstDottedTabElseTheRoles) {
    EXPECT_EQ(ctrl().tabToOpen(), "RebirthRole");
    receive(U20704{.value = 25});
    // tabToOpen reads the results of earlier passes, so both tabs are passed over first. popList
    // is ordered by name, which puts RebirthBeauty before RebirthRole.
    ctrl().updatePop(RebirthTab::kRole);
    ctrl().updatePop(RebirthTab::kBeauty);
    EXPECT_THAT(ctrl().popList(), ElementsAre(Pair("RebirthBeauty", true), Pair("RebirthRole", false)));
    EXPECT_EQ(ctrl().tabToOpen(), "RebirthBeauty");
}

}  // namespace
}  // namespace game
