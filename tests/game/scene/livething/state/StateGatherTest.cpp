/*
 * Covers the two ways of gathering. One is aimed at an object, is reported to the server and lasts
 * until the server's message ends it; the other is timed by the caller, sends no P13000 and just
 * calls back.
 */
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using Gathering = support::InGame;

TEST_F(Gathering, LastsUntilTheServerEndsIt) {
    // A known server time is needed to compare lastGatherTime at the end.
    sys::Time::instance->setServerTime(kServerOpenTime);
    LivethingObj& spring = addMonster(kGatherable, {90, 30});
    role().doGather(spring.getObjId());
    receive(proto::U12012{2});
    EXPECT_EQ(sent<proto::P13000>().id, spring.getRid());
    EXPECT_EQ(figures().getSelectTar(), &spring);
    EXPECT_EQ(role().getDir(), AnimDir::RIGHT_UP);
    advance(3);
    shot("gather");
    EXPECT_TRUE(role().isGather());

    receive(proto::U12012{0});
    EXPECT_TRUE(role().isStand());
    EXPECT_EQ(figures().getSelectTar(), nullptr);
    EXPECT_GE(roleVo().lastGatherTime, kServerOpenTime + 2);
}

TEST_F(Gathering, TimedByAFeatureCallsBackOnceAndMayBeFollowedByTheNext) {
    int calls = 0;
    const auto digAgain = [&] {
        ++calls;
        // The role stands first, which ends the running gathering before the next one starts from
        // inside its callback.
        role().doStand();
        role().doGather(0, {{.time = 1, .callback = [&] { ++calls; }}});
    };
    role().doGather(0, {{.time = 3, .callback = digAgain}});
    advance(2.9);
    EXPECT_EQ(calls, 0);
    advance(0.2);
    EXPECT_EQ(calls, 1);
    advance(5);
    EXPECT_EQ(calls, 2);
    // The second callback only counts, so the role goes on gathering after its time is up.
    EXPECT_TRUE(role().isGather());
    EXPECT_FALSE(hasSent<proto::P13000>());
}

}  // namespace
}  // namespace game
