/*
 * Runs countdowns on a virtual clock and checks what they draw, when, and how they end. The
 * fixture's `advance` moves the clock and ticks the scheduler frame by frame; the started loop and
 * timers then drive the countdown, whose callbacks write into `drawn` and `ended`. Tests compare
 * those two lists, and the number of live timers where a count must leave none behind. Counts run
 * either for a number of seconds or towards a server time, with options for the first step, the
 * last value and the step's length.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "sys/EventManager.h"
#include "sys/FrameRunner.h"
#include "sys/LoopManager.h"
#include "sys/Scope.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"
#include "util/tools/Countdown.h"

namespace util {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 1 / 45.f;

struct Counting : testing::Test {
    Counting() { loop.start(); }
    // Runs before the members are destroyed, so retired objects go while the clock, timers and
    // loop still exist.
    ~Counting() override { engine::destroyRetired(); }

    void advance(double seconds, float dt = kFrame) {
        // Rounded, since 1 / kFrame comes out just below 45 and a plain cast would lose a frame.
        for (int frames = static_cast<int>(std::lround(seconds / dt)); frames > 0; --frames) {
            // The clock moves first, so that the tick already sees the new time.
            clock.advance(dt);
            scheduler.tick(dt);
        }
    }
    Countdown::Draw record() {
        return [this](int64_t left) { drawn.push_back({left, std::lround(time.getNowTime())}); };
    }
    Countdown::Done finish(std::string name) {
        return [this, name] { ended.push_back(name); };
    }

    // One draw: the value shown and when. The test on the second timer stores a frame number in
    // `at` instead of a second.
    struct Drawn {
        int64_t left;
        long at;  ///< The second of the frame clock, rounded.
        bool operator==(const Drawn&) const = default;
    };

    engine::VirtualClock clock;
    engine::Scheduler scheduler;
    sys::Time time;
    sys::TimerManager timers;
    sys::FrameRunner frameRunner;
    sys::LoopManager loop;
    sys::EventManager events;
    // Declared before the countdown that is built on it, and so destroyed after it.
    sys::Scope scope;
    Countdown countdown{scope};
    std::vector<Drawn> drawn;
    std::vector<std::string> ended;
};

TEST_F(Counting, FromANumberItDrawsEachSecondAndEndsOnceAtZero) {
    countdown.fromSeconds(3, record(), finish("done"));
    EXPECT_TRUE(countdown.isRunning());
    advance(10);
    // The full value is drawn inside the starting call, at second 0. The rest of the ten seconds
    // adds nothing.
    EXPECT_THAT(drawn, ElementsAre(Drawn{3, 0}, Drawn{2, 1}, Drawn{1, 2}, Drawn{0, 3}));
    EXPECT_THAT(ended, ElementsAre("done"));
    EXPECT_FALSE(countdown.isRunning());
}

TEST_F(Counting, ItKeepsToTheClockWhateverTheFramesAre) {
    // A repeating timer drops the part of a frame beyond each second; thirty of them would end late.
    countdown.fromSeconds(30, {}, finish("done"));
    advance(29.9, 0.03f);
    EXPECT_THAT(ended, IsEmpty());
    // Four more frames bring the clock to about 30.03. A timer firing on each 34th frame, at 1.02
    // s, would need 30.6.
    advance(0.12, 0.03f);
    EXPECT_THAT(ended, ElementsAre("done"));
}

TEST_F(Counting, ANewCountReplacesTheRunningOne) {
    countdown.fromSeconds(10, {}, finish("first"));
    // This gives 112 frames, about 2.49 s, so the next count's start rounds to second 2.
    advance(2.5);
    countdown.fromSeconds(2, record(), finish("second"));
    advance(10);
    EXPECT_THAT(drawn, ElementsAre(Drawn{2, 2}, Drawn{1, 3}, Drawn{0, 4}));
    EXPECT_THAT(ended, ElementsAre("second"));
}

TEST_F(Counting, ADrawOrAnEndMayStartItAgain) {
    // As a screen does that shows its next record when one ends.
    countdown.fromSeconds(
        2,
        [this](int64_t left) {
            // Replaces the count from inside its own draw. The old one must not carry on when the
            // callback returns, so "first" never ends.
            if (left == 1) countdown.fromSeconds(1, record(), finish("second"));
        },
        finish("first"));
    advance(5);
    EXPECT_THAT(drawn, ElementsAre(Drawn{1, 1}, Drawn{0, 2}));
    EXPECT_THAT(ended, ElementsAre("second"));
}

TEST_F(Counting, ADrawThatStopsItOrStartsALongerCountLeavesOneTimer) {
    countdown.fromSeconds(
        3,
        [this](int64_t left) {
            // The stop comes in the middle of a step, which must not set a new timer afterwards.
            if (left == 2) countdown.stop();
        },
        finish("stopped"));
    advance(5);
    EXPECT_THAT(ended, IsEmpty());
    EXPECT_EQ(timers.getLiveCount(), 0u);

    countdown.fromSeconds(
        3,
        [this](int64_t left) {
            if (left == 2) countdown.fromSeconds(5, record(), finish("longer"));
        },
        finish("first"));
    advance(1.5);
    // Only the longer count's timer is left; a second one would mean that the replaced count is
    // still stepping.
    EXPECT_EQ(timers.getLiveCount(), 1u);
    advance(6);
    EXPECT_THAT(ended, ElementsAre("longer"));
}

TEST_F(Counting, TheEndOfItsScopeOrItsOwnEndStopsItWithoutTheCallback) {
    countdown.fromSeconds(3, record(), finish("scope"));
    // Ending the scope stops its counts but does not close it: the two counts below still start on
    // it.
    scope.end();
    {
        Countdown dropped{scope};
        dropped.fromSeconds(1, record(), finish("dropped"));
    }
    // The same countdown can be started again after its scope stopped it.
    countdown.fromSeconds(2, record(), finish("stopped"));
    countdown.stop();
    advance(5);
    EXPECT_THAT(ended, IsEmpty());
    EXPECT_EQ(drawn.size(), 3u);  // each drew at its start only
    EXPECT_EQ(timers.getLiveCount(), 0u);
}

// In each row `shown` lists the values drawn and `endsAt` the second of the last draw after the
// start. A held start stays one second longer: from 3 the draws fall at 0, 2, 3 and 4. With `last`
// at 1 the count ends on that value, a second earlier. A start at or past the end draws the last
// value twice, at 0 and at 1.
TEST_F(Counting, TheLastValueAndAHeldStartGiveTheCountsOfTheResultScreens) {
    const struct {
        int64_t seconds;
        Countdown::Options options;
        std::vector<int64_t> shown;
        long endsAt;
    } kCases[] = {
        {3, {.holdsStart = true}, {3, 2, 1, 0}, 4},
        {3, {.last = 1, .holdsStart = true}, {3, 2, 1}, 3},
        {0, {.holdsStart = true}, {0, 0}, 1},
        {-4, {}, {0, 0}, 1},  // a start that has passed its end shows the end
        {-4, {.last = 1, .holdsStart = true}, {1, 1}, 1},
    };
    for (const auto& [seconds, options, shown, endsAt] : kCases) {
        SCOPED_TRACE(testing::Message() << seconds << " " << options.last << " " << options.holdsStart);
        drawn.clear();
        ended.clear();
        // The clock runs on from row to row, so the end is measured from here.
        const double start = time.getNowTime();
        countdown.fromSeconds(seconds, record(), finish("done"), options);
        advance(8);
        std::vector<int64_t> values;
        for (const Drawn& each : drawn) values.push_back(each.left);
        EXPECT_EQ(values, shown);
        EXPECT_EQ(drawn.back().at - std::lround(start), endsAt);
        EXPECT_THAT(ended, ElementsAre("done"));
    }
}

TEST_F(Counting, StepsOfFramesCountTheFrames) {
    countdown.fromSeconds(2, record(), finish("done"), {.stepFrames = 60});
    // One frame short of the first step of 60, so only the start is drawn; the next 61 frames
    // complete 120, the end of the second step.
    advance(59 * kFrame);
    EXPECT_EQ(drawn.size(), 1u);
    advance(61 * kFrame);
    EXPECT_THAT(ended, ElementsAre("done"));
    EXPECT_EQ(drawn.back().left, 0);
}

TEST_F(Counting, OnTheSecondTimerItStepsAtEachFiringWithoutWaitingForTheFrameClock) {
    // Timers run before the frame clock moves on: the frame clock's count draws its step a frame after the timer.
    long frame = 0;
    Countdown framed{scope};
    std::vector<Drawn> framedDrawn;
    // Without a draw at the start, a count from 3 shows 2, 1 and 0.
    framed.fromSeconds(3, [&](int64_t left) { framedDrawn.push_back({left, frame}); }, {}, {.waitsFirstTick = true});
    countdown.fromSeconds(3,
                          [&](int64_t left) {
                              drawn.push_back({left, frame});
                          },
                          finish("done"), {.timerSeconds = true, .waitsFirstTick = true});
    // A second more than the count needs. `frame` moves on only after the tick, so draws within
    // one tick share a number.
    for (; frame < 4 * 45; ++frame) advance(kFrame);
    EXPECT_THAT(ended, ElementsAre("done"));
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn.front().left, 2);
    EXPECT_EQ(drawn.back().left, 0);
    ASSERT_EQ(framedDrawn.size(), 3u);
    EXPECT_EQ(framedDrawn.front().at, drawn.front().at + 1);
}

TEST_F(Counting, ToAServerTimeItFollowsTheServersClock) {
    time.setServerTime(1000);
    countdown.toServerTime(1003, record(), finish("done"));
    advance(1);
    // Leaves 1003 - 1002 = 1 second to count.
    time.setServerTime(1002);  // the server's clock jumped
    advance(2.5);
    EXPECT_THAT(ended, ElementsAre("done"));
    EXPECT_EQ(drawn.front(), (Drawn{3, 0}));
    EXPECT_EQ(drawn.back().left, 0);

    ended.clear();
    countdown.toServerTime(900, record(), finish("passed"));
    // An end long past gives 0, not a negative number.
    EXPECT_EQ(countdown.left(), 0);
    EXPECT_THAT(ended, IsEmpty());  // not from inside the call that started it
    advance(1.1);
    EXPECT_THAT(ended, ElementsAre("passed"));
}

TEST_F(Counting, KeepingTheLastDrawnSecondItEndsWithoutDrawingZero) {
    time.setServerTime(1000);
    countdown.toServerTime(1002, record(), finish("done"), {.keepsLastDrawn = true});
    time.setServerTime(1001);
    advance(1);
    time.setServerTime(1002);
    advance(1);
    // The second tick finds nothing left and ends the count; the label keeps its 1.
    EXPECT_THAT(drawn, ElementsAre(Drawn{2, 0}, Drawn{1, 1}));
    EXPECT_THAT(ended, ElementsAre("done"));
}

TEST_F(Counting, WaitingForTheFirstTickItDrawsNothingAtTheStart) {
    time.setServerTime(1000);
    countdown.toServerTime(1180, record(), finish("done"), {.keepsLastDrawn = true, .waitsFirstTick = true});
    EXPECT_THAT(drawn, IsEmpty());
    time.setServerTime(1001);
    advance(1);
    // The first draw waits for the tick and shows 1180 - 1001 = 179.
    EXPECT_THAT(drawn, ElementsAre(Drawn{179, 1}));

    // An end already past draws nothing at all: the label keeps what it had.
    drawn.clear();
    countdown.toServerTime(900, record(), finish("passed"), {.keepsLastDrawn = true, .waitsFirstTick = true});
    advance(1.1);
    EXPECT_THAT(drawn, IsEmpty());
    EXPECT_THAT(ended, ElementsAre("passed"));
}

}  // namespace
}  // namespace util
