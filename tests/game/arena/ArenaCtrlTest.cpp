/*
 * Runs the arena controller inside a booted game and plays the server's part: receive() feeds in
 * replies, and the tests read back the requests sent, the model, the announced dots and the open
 * windows. The Arena fixture enters the world and then drops what was sent on the way, so its
 * tests look at the traffic they cause themselves. One test uses the bare Booted fixture instead,
 * because the request sent on entering play is its subject.
 */
#include "data/proto/proto_201.h"
#include "game/GameEvent.h"
#include "game/arena/ArenaCtrl.h"
#include "game/arena/ArenaEvent.h"
#include "support/InGame.h"

namespace game {
namespace {

using namespace proto;

constexpr int kArenaMap = 1119;
constexpr int kBattleLevel = 130;  // the arena's tab opens at 125

class Arena : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", kBattleLevel}, {"role_fc", 2000}});
        peer().clearSent();
        scope.listen(GameEvent::COMMON_VIEW_POP_UPDATE,
                     [this](const std::string& tab, bool shown) { dots.emplace_back(tab, shown); });
    }

    static ArenaCtrl& arena() { return *ArenaCtrl::instance; }

    sys::Scope scope;
    std::vector<std::pair<std::string, bool>> dots;
};

TEST_F(Arena, TheTabsDotShowsAWaitingRewardOrChallengesLeft) {
    EXPECT_FALSE(arena().updatePop("BattleArena").value());
    EXPECT_EQ(arena().getModel().getArenaInfo().rank, 0);

    // A daily of 0 means a reward is waiting, which is enough for the dot even with 0 challenges
    // left; 3 left with daily 1 is enough too. Of these cases only 0 left with daily 1 clears it.
    const struct {
        uint8_t left;
        uint8_t daily;
        bool dot;
    } cases[] = {{0, 0, true}, {3, 1, true}, {0, 1, false}, {3, 0, true}};
    for (const auto& c : cases) {
        receive(U20101{.rank = 5, .left_count = c.left, .daily = c.daily});
        EXPECT_EQ(arena().updatePop("BattleArena"), c.dot) << int{c.left} << " left, daily " << int{c.daily};
        EXPECT_EQ(arena().hasPop("BattleArena"), c.dot);
    }
    // Another tab's name gets a plain false, yet that answer is still announced, which makes it
    // the last entry in dots.
    EXPECT_FALSE(arena().updatePop("Ladder").value());
    EXPECT_EQ(dots.back(), std::pair(std::string("Ladder"), false));
}

using ArenaAtLogin = support::Booted;

TEST_F(ArenaAtLogin, TheStateIsAskedForOnEnteringPlayAndAnnouncedWhenTaken) {
    enterWorld();
    EXPECT_EQ(countSent<P20100>(), 1);

    sys::Scope scope;
    int announced = 0;
    scope.listen(AreanEvent::UPDATE_INFO, [&] { ++announced; });
    receive(U20101{.rank = 9, .left_count = 2, .buy_count = 4});
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(ArenaCtrl::instance->getModel().getRemainChallengeCount(), 2);
    // With 4 bought, the next purchase is the fifth, priced at 100.
    EXPECT_EQ(ArenaCtrl::instance->getModel().getBuyTotalPrice(1), 100);
}

TEST_F(Arena, TheRequestsCarryWhatTheyName) {
    arena().sendRivalInfoReq(2);
    EXPECT_EQ(sent<P20102>().type, 2);
    arena().sendStartArenaReq(7, true);
    EXPECT_EQ(sent<P20106>().rank, 7);
    for (auto send : {&ArenaCtrl::sendBuyChallengeNumReq, &ArenaCtrl::sendArenaRecordReq, &ArenaCtrl::sendGetRewardReq,
                      &ArenaCtrl::sendLeaveArenaReq, &ArenaCtrl::sendRefreshRivalReq, &ArenaCtrl::sendRankList}) {
        (arena().*send)();
    }
    EXPECT_TRUE(hasSent<P20104>() && hasSent<P20110>() && hasSent<P20112>() && hasSent<P20113>() && hasSent<P20114>() &&
                hasSent<P20115>());
}

// A fight decided without the scene asks for the new state and rivals at once; one in the scene waits for its replay.
TEST_F(Arena, OnlyAFightWithoutTheSceneAsksForTheNewStateAtOnce) {
    arena().sendStartArenaReq(3);
    peer().clearSent();
    receive(U20107{.result = 0, .id = 12, .self = {{.rank = 5}, {.rank = 3, .name = "甲"}}});
    EXPECT_FALSE(hasSent<P20100>() || hasSent<P20114>());
    EXPECT_EQ(arena().getModel().getChallengeRivalInfo()->name, "甲");

    // The true flag marks a fight decided without the scene. Neither request was out at the check
    // above, so both must stem from this second decision.
    arena().sendStartArenaReq(7, true);
    receive(U20107{.result = 1, .id = 3, .rank = 5, .self = {{.rank = 5}, {.rank = 7}}});
    EXPECT_TRUE(hasSent<P20100>() && hasSent<P20114>());
}

TEST_F(Arena, LeavingTheArenasSceneReopensTheTabUnlessTheTutorialStartedTheFight) {
    changeScene(kArenaMap);
    // The flag holds for one return only: leaving clears it, so the second round trip opens the
    // window again.
    arena()._isGuide = true;
    changeScene(kStartMap);
    EXPECT_FALSE(isOpen("InterfaceUI"));
    EXPECT_FALSE(arena()._isGuide);

    changeScene(kArenaMap);
    changeScene(kStartMap);
    EXPECT_TRUE(isOpen("InterfaceUI"));
}

TEST_F(Arena, FromOneArenaSceneToAnotherTheTabOpensAtOnce) {
    changeScene(kArenaMap);
    EXPECT_FALSE(isOpen("InterfaceUI"));
    // The map id stays the same here, so leaving must be noticed even when the old and the new
    // scene are both the arena's.
    changeScene(kArenaMap);
    EXPECT_TRUE(isOpen("InterfaceUI"));
}

}  // namespace
}  // namespace game
