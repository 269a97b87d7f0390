/*
 * Sends touch phases to a held button and counts its steps over frames of a virtual clock. A step
 * comes on release and, after a delay, on each frame of a hold.
 */
#include <gmock/gmock.h>

#include "engine/app/Scheduler.h"
#include "engine/base/Clock.h"
#include "sys/FrameRunner.h"
#include "sys/LoopManager.h"
#include "sys/Scope.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"
#include "util/tools/HoldRepeat.h"

namespace util {
namespace {

using engine::TouchPhase;

struct HeldButton : testing::Test {
    HeldButton() { loop.start(); }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.advance(kFrame);
            scheduler.tick(kFrame);
        }
    }

    static constexpr float kFrame = 1.f / 45;
    engine::VirtualClock clock;
    engine::Scheduler scheduler;
    sys::Time time;
    sys::TimerManager timers;
    sys::FrameRunner frameRunner;
    sys::LoopManager loop;
    sys::Scope owner;
    int steps = 0;
    // Uses both the owner and the counter, so it is declared after them.
    HoldRepeat repeat{owner, [this] { ++steps; }};
};

TEST_F(HeldButton, ATapStepsOnceAndAHoldRepeatsFromTheTwentyFifthFrame) {
    repeat.onTouch(TouchPhase::BEGAN);
    run(HoldRepeat::kDelayFrames - 1);
    // Moving the finger neither steps nor ends the hold.
    repeat.onTouch(TouchPhase::MOVED);
    repeat.onTouch(TouchPhase::ENDED);
    EXPECT_EQ(steps, 1);
    run(30);
    EXPECT_EQ(steps, 1);

    repeat.onTouch(TouchPhase::BEGAN);
    run(HoldRepeat::kDelayFrames);
    EXPECT_EQ(steps, 1);
    run(1);
    EXPECT_EQ(steps, 2);
    run(9);
    repeat.onTouch(TouchPhase::ENDED);
    // The tap's 1, one on the first frame past the delay, nine more, and one for the release.
    EXPECT_EQ(steps, 12);
    EXPECT_FALSE(repeat.isHeld());
}

TEST_F(HeldButton, ACancelledTouchOrAClosedOwnerStopsWithoutAStep) {
    repeat.onTouch(TouchPhase::BEGAN);
    run(30);
    repeat.onTouch(TouchPhase::CANCELED);
    run(30);
    // Frames 25 to 30 give six steps, and the cancel adds none, unlike a release.
    EXPECT_EQ(steps, 6);

    repeat.onTouch(TouchPhase::BEGAN);
    // The finger is still down here; the owner's end alone stops the repeat.
    owner.end();
    run(60);
    EXPECT_EQ(steps, 6);
}

}  // namespace
}  // namespace util
