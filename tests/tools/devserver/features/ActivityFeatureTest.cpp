/*
 * Checks the activity schedule as clients see it, both in the list they ask for with P16801 and in
 * the U16800 changes pushed to them. The tests move the server's clock and compare states and end
 * times with the hours noted beside the row constants. One test also changes the process's TZ
 * variable, through a guard that puts it back. The last two start an activity outside its hours,
 * by a game master's command and by a server option.
 */
#include <cstdlib>
#include <ctime>

#include "data/cfg/ActivityConst.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_168.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

namespace A = config::ACTIVITY;
using ServerActivities = GameTest;

constexpr int kPeachFeast = 3;      // 12:00 to 12:30 every day
constexpr int kMammon = 2;          // 15:00 to 15:30
constexpr int kHuntRow = 4;         // the world bosses, 16:00 to 16:30
constexpr int kGuildBattleRow = 6;  // 21:00 to 21:30 on Sunday, Monday, Wednesday, Thursday and Saturday
constexpr int64_t kActivityTestDay = 86400;

// Gives a reference into the list passed in, so a temporary list may be read only within the same
// full expression, as the time zone test does. An id missing from the list ends in engine::fail.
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
    // The clock stands one second past noon, so now - 1 is the feast's start and the end falls at
    // exactly 12:30:00.
    EXPECT_EQ(statusOf(list, kPeachFeast).end_ts, server().now() - 1 + 30 * 60);
    EXPECT_EQ(statusOf(list, kMammon).act_status, A::ACT_STATUS_IDEL);

    advance(30 * 60);
    std::vector<proto::U16800> changes = player.takeAll<proto::U16800>();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].activity.act_id, kPeachFeast);
    EXPECT_EQ(changes[0].activity.act_status, A::ACT_STATUS_SETTLEMENT);

    // From 12:30:01 this moves on by 8800 seconds to 14:56:41, which is 199 seconds before
    // Mammon's start: late enough for its preparation, too early for it to be active.
    advance(3 * 3600 - 30 * 60 - 200);
    changes = player.takeAll<proto::U16800>();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].activity.act_status, A::ACT_STATUS_IDEL);
    EXPECT_EQ(changes[1].activity.act_id, kMammon);
    EXPECT_EQ(changes[1].activity.act_status, A::ACT_STATUS_PREPARE);
}

/// Sets the machine's time zone for as long as it lives.
class ActivityTestZone {
public:
    // The old value is copied into a string, because setenv may invalidate the pointer that getenv
    // gave. The C library rereads TZ at tzset.
    explicit ActivityTestZone(const char* zone) {
        if (const char* outer = std::getenv("TZ")) _outer = outer;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ActivityTestZone() {
        if (_outer) {
            setenv("TZ", _outer->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would put the outer zone back a second time, possibly while another guard is still in
    // force.
    ActivityTestZone(const ActivityTestZone&) = delete;
    ActivityTestZone& operator=(const ActivityTestZone&) = delete;

private:
    // Empty when TZ was not set at all, which differs from set to an empty string: the destructor
    // then removes the variable.
    std::optional<std::string> _outer;
};

// The clients read a row's hours and weekdays in the machine's time zone: the server, on the same machine, holds the
// activities by the same clock face, whatever the zone.
TEST_F(ServerActivities, HoursAndWeekdaysAreReadInTheMachinesTimeZone) {
    struct Zone {
        const char* tz;
        int offset;
    };
    GameClient player = play("阿青");
    // With no fixed offset the zone set in each turn of the loop decides the server's local time,
    // as the machineZone check confirms.
    setUtcOffset(std::nullopt);
    // POSIX zone strings count hours west of UTC as positive, so CST-8 is eight hours ahead and
    // EST5 five hours behind.
    for (const Zone zone : {Zone{"UTC0", 0}, Zone{"CST-8", 8 * 3600}, Zone{"EST5", -5 * 3600}}) {
        // Declared inside the loop, so the outer zone is back before the next turn sets its own.
        const ActivityTestZone machine(zone.tz);
        EXPECT_EQ(Store::machineZone(server().now()), zone.offset) << zone.tz;
        // Forward to the next moment at which the machine's clock shows that weekday (0 for any) and time of day.
        const auto until = [&](int weekday, int64_t seconds) {
            // Adding the offset turns the timestamp into local clock time, so that division by a
            // day gives the local date and the remainder the time of day.
            const int64_t local = int64_t{server().now()} + zone.offset;
            // The second modulo keeps the wait between 0 and 86399. At 17:00 (61200), asking for
            // 16:04 (57840) gives -3360, which becomes 83040: tomorrow at that time. The loop then
            // adds whole days until the weekday fits, with Monday as 1 and Sunday as 7; day 0
            // gives (0 + 3) % 7 + 1 = 4, Thursday.
            int64_t wait =
                ((seconds - local % kActivityTestDay) % kActivityTestDay + kActivityTestDay) % kActivityTestDay;
            // 1970-01-01, day 0, was a Thursday.
            while (weekday != 0 && ((local + wait) / kActivityTestDay + 3) % 7 + 1 != weekday) wait += kActivityTestDay;
            skip(static_cast<double>(wait));
            // Drops the changes announced during the skip; the list asked for next shows the
            // moment that was reached.
            player.takeAll<proto::U16800>();
            player.send(proto::P16801{});
            return player.take<proto::U16802>();
        };
        const proto::U16802 hunt = until(0, 16 * 3600 + 4 * 60);
        EXPECT_EQ(statusOf(hunt, kHuntRow).act_status, A::ACT_STATUS_ACTIVE) << zone.tz << ": 16:04";
        EXPECT_EQ(statusOf(hunt, kHuntRow).end_ts, server().now() + 26 * 60) << zone.tz;
        EXPECT_EQ(statusOf(until(0, 17 * 3600), kHuntRow).act_status, A::ACT_STATUS_IDEL) << zone.tz << ": 17:00";

        constexpr int kTuesday = 2;
        constexpr int kWednesday = 3;
        const int64_t battleTime = 21 * 3600 + 5 * 60;
        EXPECT_EQ(statusOf(until(kTuesday, battleTime), kGuildBattleRow).act_status, A::ACT_STATUS_IDEL) << zone.tz;
        EXPECT_EQ(statusOf(until(kWednesday, battleTime), kGuildBattleRow).act_status, A::ACT_STATUS_ACTIVE) << zone.tz;
    }
}

TEST_F(ServerActivities, TheGameMasterStartsAnActivityAtOnceForTheLengthOfItsHours) {
    restart(0, false, true);
    GameClient player = play("阿青");
    advance(1);
    player.send(proto::P10102{.cmd = "act 2"});
    EXPECT_EQ(player.take<proto::U10103>().result, "活动已开启");
    // The start is announced a moment after the command, yet the end counts from the command
    // itself: hence the second taken off now() below.
    advance(1);
    const std::vector<proto::U16800> started = player.takeAll<proto::U16800>();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].activity.act_id, kMammon);
    EXPECT_EQ(started[0].activity.act_status, A::ACT_STATUS_ACTIVE);
    EXPECT_EQ(started[0].activity.end_ts, server().now() - 1 + 30 * 60);

    // An id without an activity and a missing id get the same answer.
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
    // Noon is outside Mammon's hours, so its half hour runs from the server's start instead.
    EXPECT_EQ(statusOf(list, kMammon).end_ts, server().now() - 1 + 30 * 60);
}

}  // namespace
}  // namespace devserver
