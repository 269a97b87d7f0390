/*
 * Runs a development server on a clock that the tests move and checks which activities it reports
 * to a player. A client logs in, the clock is advanced, and the messages that have come in are
 * taken and compared: the whole list on request, and single changes as they happen. The sums of
 * seconds rest on the clock starting at noon.
 */
#include "data/cfg/ActivityConst.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_168.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

namespace A = config::ACTIVITY;
using ServerActivities = GameTest;

constexpr int kPeachFeast = 3;  // 12:00 to 12:30 every day
constexpr int kMammon = 2;      // 15:00 to 15:30

// The result points into `list`, so the caller has to keep the list in a variable while using it.
// An id that is not listed ends in `engine::fail` and not in a read past the end.
const proto::ActivityStatus& statusOf(const proto::U16802& list, int id) {
    const auto found = std::ranges::find(list.list, id, &proto::ActivityStatus::act_id);
    if (found == list.list.end()) engine::fail("no status for {}", id);
    return *found;
}

// The clock starts at noon, on the server's first day.
TEST_F(ServerActivities, ReportsTheScheduleByTheClockAndTellsOfEachChange) {
    GameClient player = play("阿青");
    advance(1);
    player.send(proto::P16801{});
    const proto::U16802 list = player.take<proto::U16802>();
    EXPECT_EQ(statusOf(list, kPeachFeast).act_status, A::ACT_STATUS_ACTIVE);
    // One second has passed, so `now() - 1` is noon and the end falls at 12:30.
    EXPECT_EQ(statusOf(list, kPeachFeast).end_ts, server().now() - 1 + 30 * 60);
    EXPECT_EQ(statusOf(list, kMammon).act_status, A::ACT_STATUS_IDEL);

    // This brings the clock to 12:30:01, just past the end of the feast.
    advance(30 * 60);
    std::vector<proto::U16800> changes = player.takeAll<proto::U16800>();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].activity.act_id, kPeachFeast);
    EXPECT_EQ(changes[0].activity.act_status, A::ACT_STATUS_SETTLEMENT);

    // The clock now stands at 14:56:41, 199 seconds before Mammon's hours. On the way the feast
    // went from settlement to idle. The earlier message was already taken, so just these two are
    // left.
    advance(3 * 3600 - 30 * 60 - 200);
    changes = player.takeAll<proto::U16800>();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].activity.act_status, A::ACT_STATUS_IDEL);
    EXPECT_EQ(changes[1].activity.act_id, kMammon);
    EXPECT_EQ(changes[1].activity.act_status, A::ACT_STATUS_PREPARE);
}

TEST_F(ServerActivities, TheGameMasterStartsAnActivityAtOnceForTheLengthOfItsHours) {
    restart(0, false, true);
    GameClient player = play("阿青");
    advance(1);
    player.send(proto::P10102{.cmd = "act 2"});
    EXPECT_EQ(player.take<proto::U10103>().result, "活动已开启");
    advance(1);
    const std::vector<proto::U16800> started = player.takeAll<proto::U16800>();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].activity.act_id, kMammon);
    EXPECT_EQ(started[0].activity.act_status, A::ACT_STATUS_ACTIVE);
    // `now() - 1` is the second in which the command was sent. The activity runs for the half hour
    // of its usual schedule, counted from there and not from 15:00.
    EXPECT_EQ(started[0].activity.end_ts, server().now() - 1 + 30 * 60);

    // A command without a number gets the same answer as one with an unknown number.
    for (const char* unknown : {"act 999", "act"}) {
        player.send(proto::P10102{.cmd = unknown});
        EXPECT_EQ(player.take<proto::U10103>().result, "没有这个活动") << unknown;
    }
}

TEST_F(ServerActivities, AnActivityNamedAtTheStartRunsOutOfItsHours) {
    // 999 is no activity: the server starts all the same, with the others.
    restart(GameServer::Options{.activities = {kMammon, 999}});
    GameClient player = play("阿青");
    advance(1);
    player.send(proto::P16801{});
    const proto::U16802 list = player.take<proto::U16802>();
    EXPECT_EQ(statusOf(list, kMammon).act_status, A::ACT_STATUS_ACTIVE);
    EXPECT_EQ(statusOf(list, kMammon).end_ts, server().now() - 1 + 30 * 60);
}

}  // namespace
}  // namespace devserver
