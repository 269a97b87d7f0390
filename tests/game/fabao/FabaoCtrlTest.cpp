/*
 * Checks the artefact rules in FabaoCtrl and FabaoModel without opening the artefact screen: tops,
 * costs, gained experience, and what lists and feed replies do to the stored records. Tests send
 * U21302 for a list and U21304 for a feed reply, put essence in the bag, and then ask the
 * controller. Records are written as id, step, star and experience. The last tests cover the
 * request sent when the main screen opens and the worn artefact beside the role.
 */
#include <gmock/gmock.h>

#include "game/GameEvent.h"
#include "game/bag/BagScenario.h"
#include "game/fabao/FabaoCtrl.h"
#include "game/fabao/FabaoEvent.h"
#include "game/scene/livething/Faqi.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/EventManager.h"

namespace game {
namespace {

using proto::FaqiRecord;
using proto::U21302;
using proto::U21304;

constexpr int kEssence = 4110801;
constexpr int kGourd = 1;
constexpr int kMirror = 2;

class FabaoRules : public support::BagScenario {
protected:
    static FabaoCtrl& fabao() { return *FabaoCtrl::instance; }
    void holdEssence(int64_t count) { receive(support::bagOf({support::itemEntry(1, kEssence, count)})); }
    void SetUp() override {
        BagScenario::SetUp();
        scope.listen(FabaoEvent::RES_DO, [this](bool flag) { heard.push_back(flag); });
    }

    sys::Scope scope;
    // Flags of the RES_DO events in order of arrival: a list fires true, a feed reply false.
    std::vector<bool> heard;
};

TEST_F(FabaoRules, EachArtefactTopsOutOnItsOneRowWithoutACost) {
    EXPECT_EQ(fabao().getMax(kGourd), (FaqiTop{10, 10}));
    EXPECT_FALSE(fabao().getMax(99));
    // The gourd is at step 10, star 10, its top. The mirror is one star short, so with the same 99
    // essence in the bag only the mirror can be fed.
    receive(U21302{{{kGourd, 10, 10, 0}, {kMirror, 10, 9, 3}}});
    holdEssence(99);
    EXPECT_TRUE(fabao().isMax(kGourd));
    EXPECT_FALSE(fabao().canById(kGourd));
    EXPECT_FALSE(fabao().isMax(kMirror));
    EXPECT_TRUE(fabao().canById(kMirror));
}

TEST_F(FabaoRules, AnUnclaimedArtefactStandsOnItsFirstRowAndCannotBeFed) {
    holdEssence(5);
    // No list has arrived, so there is no record. The five essence rule out a shortage: feeding is
    // refused because the artefact is unclaimed, while getCurData still gives a row from which the
    // claim condition can be read.
    EXPECT_FALSE(fabao().isAct(kGourd));
    EXPECT_FALSE(fabao().isMax(kGourd));
    EXPECT_FALSE(fabao().canById(kGourd));
    EXPECT_FALSE(fabao().can());
    ASSERT_NE(fabao().getCurData(kGourd), nullptr);
    EXPECT_EQ(fabao().getCurData(kGourd)->cond_desc, "等级达到五转1级");
    EXPECT_EQ(fabao().getCurData(kGourd)->condition.at(0).target_value, 501);
}

TEST_F(FabaoRules, AFeedNeedsTheFirstCostOfTheCurrentRowInTheBag) {
    receive(U21302{{{kGourd, 4, 0, 0}}});  // from step 4 a feed takes two
    holdEssence(1);
    EXPECT_FALSE(fabao().can());
    holdEssence(2);
    EXPECT_TRUE(fabao().can());
    // The tab's dot follows it; another tab's is false.
    std::vector<std::pair<std::string, bool>> fired;
    scope.listen(GameEvent::COMMON_VIEW_POP_UPDATE,
                 [&](const std::string& tab, bool show) { fired.emplace_back(tab, show); });
    // The returned flag is the one sent out with the tab's name. A tab that is not the artefacts'
    // own still gets an event, with false.
    EXPECT_EQ(fabao().updatePop(FabaoTab::kFabao), true);
    EXPECT_EQ(fabao().updatePop("Other"), false);
    EXPECT_THAT(fired, testing::ElementsAre(testing::Pair("Fabao2", true), testing::Pair("Other", false)));
}

TEST_F(FabaoRules, TheGainCountsOnlyTheOneRowPassed) {
    struct Case {
        FaqiRecord old, now;
        int64_t gain;
    };
    for (const Case& each : std::vector<Case>{
             {{kGourd, 1, 2, 8}, {kGourd, 1, 3, 1}, 3},    // row "1_1_2" holds 10
             {{kGourd, 1, 0, 5}, {kGourd, 1, 1, 0}, 2},    // row "1_1_0" holds 7
             {{kGourd, 1, 3, 4}, {kGourd, 1, 3, 7}, 3},    // experience only
             {{kGourd, 1, 10, 20}, {kGourd, 2, 0, 2}, 4},  // a step: "1_1_10" holds 22
         }) {
        EXPECT_EQ(FabaoModel::gainedExp(each.old, each.now), each.gain) << int(each.old.star);
    }
}

TEST_F(FabaoRules, AListKeepsTheArtefactsItDoesNotName) {
    receive(U21302{{{kGourd, 1, 2, 3}}});
    // The second list names only the mirror. Lists are merged by id, so the gourd's record must
    // survive it unchanged.
    receive(U21302{{{kMirror, 1, 0, 0}}});
    ASSERT_NE(fabao().getMsg(kGourd), nullptr);
    EXPECT_EQ(*fabao().getMsg(kGourd), (FaqiRecord{kGourd, 1, 2, 3}));
    EXPECT_TRUE(fabao().isAct(kMirror));
    EXPECT_THAT(heard, testing::ElementsAre(true, true));
}

TEST_F(FabaoRules, AFeedReplyReplacesTheRecordAndSaysSo) {
    receive(U21302{{{kGourd, 1, 2, 8}}});
    // The list before it has already added a true, which would spoil the comparison below.
    heard.clear();
    // The reply holds the whole new state, not a difference: star 3 with 1 experience takes the
    // place of star 2 with 8.
    receive(U21304{kGourd, 1, 3, 1});
    EXPECT_EQ(*fabao().getMsg(kGourd), (FaqiRecord{kGourd, 1, 3, 1}));
    EXPECT_THAT(heard, testing::ElementsAre(false));
}

TEST_F(FabaoRules, RecordsTheTableLacksLeaveTheRulesStanding) {
    holdEssence(9);
    // A star past its step, an artefact past the table and a step past the top.
    receive(U21302{{{kGourd, 1, 15, 3}, {200, 1, 0, 0}, {kMirror, 40, 0, 0}}});
    receive(U21304{kGourd, 1, 16, 2});
    receive(U21304{200, 2, 0, 0});
    // With no row for star 16 the lookup gives null, and the rules built on it must answer false.
    // The nine essence held make sure that a shortage is not the reason.
    EXPECT_EQ(fabao().getCurData(kGourd), nullptr);
    EXPECT_FALSE(fabao().canById(kGourd));
    EXPECT_FALSE(fabao().isMax(200));
    EXPECT_FALSE(fabao().can());
}

TEST_F(FabaoRules, TheMainScreenOpeningAsksForTheArtefacts) {
    // The closed case goes first, because a request already sent would hide whether false triggers
    // one.
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, false);
    EXPECT_FALSE(hasSent<proto::P21301>());
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, true);
    EXPECT_TRUE(hasSent<proto::P21301>());
}

TEST_F(FabaoRules, TheWornArtefactFloatsBesideTheRoleAndGoesWhenTakenOff) {
    EXPECT_FALSE(role().faqi);
    setAttr("faqi_id", kMirror);
    // The role takes up the changed attribute as time passes, so each change is followed by a step
    // of the clock before the role is read.
    advance(1);
    ASSERT_TRUE(role().faqi);
    EXPECT_TRUE(role().faqi->isInScene());
    EXPECT_TRUE(role().faqi->getLayer().isVisible());
    EXPECT_EQ(role().faqi->getVo().resId, 11002);
    // A loose bound in pixels: the artefact floats, so its exact place is not fixed.
    EXPECT_LT(role().faqi->getPixelPos().distance(role().getPixelPos()), 300);
    shot("worn");

    setAttr("faqi_id", kGourd);
    advance(1);
    EXPECT_EQ(role().faqi->getVo().resId, 11001);
    setAttr("faqi_id", 0);
    advance(1);
    // Taking it off hides the layer but keeps the object, so faqi can still be dereferenced here,
    // unlike before the first wearing, when it is empty.
    EXPECT_FALSE(role().faqi->getLayer().isVisible());
    // An artefact that the table lacks shows nothing either.
    setAttr("faqi_id", 99);
    advance(1);
    EXPECT_FALSE(role().faqi->getLayer().isVisible());
}

}  // namespace
}  // namespace game
