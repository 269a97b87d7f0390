/*
 * Drives the player's own figure inside a running game and checks what the rest of the program can
 * observe of it: announced events, notices, sent messages and state ids. A test gives role() an
 * order, lets frames pass where the result needs time, and reads the outcome. Subscriptions and
 * the joystick direction outlive a test body, so TearDown clears both before the game goes.
 */
#include "data/cfg/MapData.h"
#include "data/cfg/MiscData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_160.h"
#include "game/base/NoticeEvent.h"
#include "game/main/Rocker.h"
#include "game/scene/RockerState.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/role/AfterimageTrail.h"
#include "support/InGame.h"
#include "support/Items.h"

namespace game {
namespace {

using enum LtStateType;
using testing::ElementsAre;

class OwnFigure : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        _listeners.listen(NoticeEvent::ADD_MSG_TO_NOTICE, [this](const AtomNotice& notice) { _notice = notice.atom; });
    }
    void TearDown() override {
        // Listeners may refer to locals of the test body, which are already gone here, so an event
        // raised during InGame::TearDown must find no listener left.
        _listeners.end();
        rockerState.RockerDir.reset();
        InGame::TearDown();
    }

    sys::Scope _listeners;
    // Holds the latest notice alone, so a test that expects silence has to clear it first.
    std::string _notice;
};

TEST_F(OwnFigure, AnnouncesEachNewStateOnce) {
    std::vector<LtStateType> announced;
    _listeners.listen(RoleStatusEvent::RoleStatusChange, [&](LtStateType state) { announced.push_back(state); });
    role().doMove({.target = kStartPos + Vec2{200, 0}});
    // This order reaches a figure that is already moving, so two orders announce a single MOVE.
    role().doMove({.target = kStartPos + Vec2{100, 0}});
    runUntil([] { return role().isStand(); });
    role().doSit();
    EXPECT_THAT(announced, ElementsAre(MOVE, STAND, SIT));
}

TEST_F(OwnFigure, ASecondDeathReportIsNoGainOfHitPoints) {
    std::vector<int64_t> gains;
    _listeners.listen(RoleInfoEvent::changeOf(&Attributes::hp),
                      [&](const NumberChange& hp) { gains.push_back(hp.value - hp.old); });
    // A value of -1 is taken as 0, so the first change is 0 - kRoleHp. The second report is still
    // announced, but with a difference of 0 rather than a gain of 1.
    role().setHp(-1);
    role().setHp(0);
    EXPECT_THAT(gains, ElementsAre(-kRoleHp, 0));
    EXPECT_TRUE(role().isDead());
}

TEST_F(OwnFigure, ReportsPlacesInWholePixelsEvenOffTheMap) {
    // Fractions are cut, not rounded, so 10.9 becomes 10, and a place left of the map is held at
    // its edge, so -5 becomes 0.
    role().sendWalkPointBroadcast({10.9, 20}, Vec2{-5, 30});
    const auto walk = sent<proto::P13010>();
    EXPECT_EQ(walk.move_type, MoveType::WALK);
    ASSERT_EQ(walk.steps.size(), 2);
    EXPECT_EQ(walk.steps[0].x, 10);
    EXPECT_EQ(walk.steps[1].x, 0);
    EXPECT_EQ(walk.steps[1].y, 30);
}

TEST_F(OwnFigure, AfterimagesComeOneByOneFadeAndGo) {
    role().setShadowInfo({kStartPos + Vec2{-300, 0}, kStartPos + Vec2{-200, 0}, kStartPos + Vec2{-100, 0}}, 3);
    role().setShadowInfo({kStartPos}, 999);
    // Counted from the calls above, nothing shows after 39 frames, one image after 41, three after
    // 51 and two after 72.
    tick(39);
    EXPECT_EQ(role().getTrail().getShownCount(), 0);
    tick(2);
    EXPECT_EQ(role().getTrail().getShownCount(), 1);
    tick(10);
    EXPECT_EQ(role().getTrail().getShownCount(), 3);
    shot("afterimages");
    tick(21);
    EXPECT_EQ(role().getTrail().getShownCount(), 2);
    role().cleanShadowInfo();
    EXPECT_EQ(role().getTrail().getShownCount(), 0);
}

TEST_F(OwnFigure, FlyShoesAreRefusedForTheFirstReasonThatApplies) {
    const struct {
        int cstatus, pkRed, tequan;
        // The first row has both a bad status and a red name and must name the status; each later
        // row removes the reason before it.
        std::string refusal;
    } cases[] = {{2, 1, 1, "notice_fly_pk_status"},
                 {1, 1, 1, "notice_fly_pk_red"},
                 {1, 0, 0, "notice_item_less"},
                 {1, 0, 1, ""}};
    for (const auto& c : cases) {
        setAttrs({{"cstatus", c.cstatus}, {"pk_red", c.pkRed}, {"tequan", c.tequan}});
        _notice.clear();
        // Without an argument the question is silent; passing true also raises the notice.
        EXPECT_EQ(role().canUseFlyShoes(), c.refusal.empty());
        EXPECT_EQ(_notice, "");
        role().canUseFlyShoes(true);
        EXPECT_EQ(_notice, c.refusal);
    }

    const int shoes = static_cast<int>(config::MiscData.DATA1.fly_shoes_id.value);
    receive(proto::U16003{.storagetype = config::STORAGETYPE_BAG, .items = {support::itemEntry(9, shoes)}});
    setAttrs({{"tequan", 0}});
    EXPECT_TRUE(role().canUseFlyShoes()) << "a pair in the bag takes the privilege's place";
}

TEST_F(OwnFigure, StaysWhenTheMapAsksForAHigherLevel) {
    config::edit(config::MapData).scene[1002].lev = kRoleLev + 1;
    EXPECT_FALSE(role().doLeave({.mapId = 1002}));
    EXPECT_EQ(_notice, "notice_lev_less");
    // A refused departure must leave the figure free to move.
    EXPECT_TRUE(role().canDoMove());

    // A level equal to the one the map asks for is enough.
    setAttr("role_lev", kRoleLev + 1);
    EXPECT_TRUE(role().doLeave({.mapId = 1002}));
    EXPECT_TRUE(role().isLeave());
    EXPECT_FALSE(role().isEnterScene());
}

TEST_F(OwnFigure, RunsOnTheSpotUntilTheJoystickIsReleased) {
    find<Rocker>("Rocker").setStop(true);
    rockerState.RockerDir = AnimDir::LEFT_UP;
    role().checkRockerState();
    tick(80);
    // The logical state stays STAND while the played one is MOVE, so code that asks for the state
    // must choose which of the two it means.
    EXPECT_EQ(role().getCurStateID(), STAND);
    EXPECT_EQ(role().getCurPlayStateId(), MOVE);
    EXPECT_EQ(role().getDir(), AnimDir::LEFT_UP);

    rockerState.RockerDir.reset();
    role().checkRockerState();
    EXPECT_EQ(role().getCurPlayStateId(), STAND);
}

TEST_F(OwnFigure, KeepsItsTargetUntilItDies) {
    LivethingObj& near = addMonster(kMonster, {200, 0});
    LivethingObj& far = addMonster(kMonster, {500, 0});
    // The selected monster becomes the target although another stands 300 closer, and only its
    // death lets the search move on.
    figures().setSelectTar(&far);
    role().searchEnemy();
    EXPECT_EQ(role().getAttackTarget(), &far);
    far.setHp(0);
    role().searchEnemy();
    EXPECT_EQ(role().getAttackTarget(), &near);
    near.setHp(0);
    role().searchEnemy();
    EXPECT_EQ(role().getAttackTarId(), 0);
}

}  // namespace
}  // namespace game
