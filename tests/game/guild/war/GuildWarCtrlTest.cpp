/*
 * Checks how the guild war controller treats incoming answers and a revival. Answers are handed in
 * and then looked for in three places: the waiting callback, the event and the controller's model.
 * The last test fires the revival event itself and reads the effect from the operate and livething
 * controllers.
 */
#include "data/proto/proto_212.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/guild/war/GuildWarEvent.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "sys/Scope.h"

namespace game {
namespace {

using proto::U21204;
using proto::U21213;
using testing::ElementsAre;

constexpr Int64 kOwnGuild{5, 9};

class GuildWarCtrlTest : public support::InGame {
protected:
    static GuildWarCtrl& ctrl() { return *GuildWarCtrl::instance; }
};

TEST_F(GuildWarCtrlTest, TheFirstAnswerAfterAQuestionTakesTheCallbackThatWaitsAndEveryAnswerIsAnEvent) {
    std::vector<int> called;
    std::vector<int> heard;
    sys::Scope scope;
    scope.listen(GuildWarEvent::GET_NEAR_POS_INFO, [&](const U21213& answer) { heard.push_back(answer.type); });

    ctrl().sendAttackTarget(1, [&](const U21213& answer) { called.push_back(answer.type); });
    // A question without a callback still replaces the waiting one with none, so neither of the
    // next two answers calls anything.
    ctrl().sendAttackTarget(3);
    EXPECT_EQ(countSent<proto::P21212>(), 2);
    receive(U21213{1, 10, 10});
    receive(U21213{3, 30, 30});
    EXPECT_THAT(called, testing::IsEmpty()) << "the later question dropped it";

    ctrl().sendAttackTarget(2, [&](const U21213& answer) { called.push_back(answer.type); });
    // The callback was given with question 2 but takes this answer of type 1, being the first to
    // arrive. It is used up by that, so the answer of type 2 reaches only the event.
    receive(U21213{1, 11, 11});
    receive(U21213{2, 20, 20});
    EXPECT_THAT(called, ElementsAre(1)) << "answers are not matched to questions";
    EXPECT_THAT(heard, ElementsAre(1, 3, 1, 2));
    ASSERT_NE(ctrl().getModel().getAttackPosInfoByType(1), nullptr);
    EXPECT_EQ(ctrl().getModel().getAttackPosInfoByType(1)->x, 11u) << "one record a base, the latest";
}

TEST_F(GuildWarCtrlTest, TheOwnGuildHoldsTheTotemOnlyUnderAWholeIdOfItsOwn) {
    struct Case {
        Int64 own;
        Int64 holder;
        bool holds;
    };
    // Equal ids are not enough: {0, 9} matches itself but has a zero first half, and two empty ids
    // match as well. The last case differs in the second half alone.
    for (const Case& each : {Case{kOwnGuild, kOwnGuild, true}, Case{{0, 9}, {0, 9}, false}, Case{{}, {}, false},
                             Case{kOwnGuild, {5, 8}, false}}) {
        roleVo().guild_id = each.own;
        receive(U21204{each.holder, each.holder.isZero() ? "" : "青云宗"});
        EXPECT_EQ(ctrl().getModel().isMyHoldTotems(), each.holds) << each.own.low << " " << each.holder.low;
    }
}

TEST_F(GuildWarCtrlTest, ARevivalResumesAutomaticBattleOnAnyMapAndTheBossesFirstRuleOutlivesIt) {
    // The flag fired with the event decides: false leaves automatic battle off, true starts it.
    sys::fire(RoleStatusEvent::RoleReborn, false);
    settle();
    EXPECT_FALSE(OperateCtl::instance->isHang());
    sys::fire(RoleStatusEvent::RoleReborn, true);
    settle();
    EXPECT_TRUE(OperateCtl::instance->isHang()) << "on a field map too";

    EXPECT_FALSE(LivethingCtl::needSearchBoss());
    ctrl().setSpecialHang(true);
    // Automatic battle is stopped and the scene changed to show that the rule set above depends on
    // neither.
    OperateCtl::instance->stopHang();
    changeScene(1002);
    EXPECT_TRUE(ctrl().isSpecialHang()) << "only a new start of the game forgets it";
    EXPECT_TRUE(LivethingCtl::needSearchBoss()) << "the search for an enemy goes for the bosses first";
}

}  // namespace
}  // namespace game
