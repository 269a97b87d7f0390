/*
 * Steps the digit roll and the counting label by engine ticks and compares the texts they give.
 * The fixture's roll reports through a callback that gathers its texts in one string, so a
 * comparison covers their order, their number and the moment the target is reached. The label is
 * read from its widget instead.
 */
#include "support/EngineTest.h"
#include "sys/Runtime.h"
#include "sys/TimerManager.h"
#include "util/NumberChangeUtil.h"
#include "util/NumberScrollUtil.h"

namespace util {
namespace {

class NumberRoll : public support::EngineTest {
protected:
    NumberRoll() { runtime.start(); }

    /// Writes each text to `log`, with a mark once the roll is at its target.
    NumberChangeUtil::Callback into(std::string& log) {
        return [this, &log](const std::string& text) { log += text + (roll.isAtTarget() ? "! " : " "); };
    }

    sys::Runtime runtime;
    NumberChangeUtil roll;
};

TEST_F(NumberRoll, SpinsOnceAndThenEachDigitCountsUp) {
    std::string log;
    roll.start(305, into(log));
    tick(4);
    EXPECT_EQ(log, "111 222 ");
    tick(60);
    // A text comes at each second tick. After 000 each digit stops at its own value: 101, 202,
    // 303, then 304 and 305.
    EXPECT_EQ(log, "111 222 333 444 555 666 777 888 999 000 101 202 303 304 305! 305! ");
}

TEST_F(NumberRoll, OnlyTheLatestValueWaitsAndTheLatestCallbackHearsEverything) {
    std::string first, latest;
    roll.start(0, into(first));
    tick(20);
    roll.start(9, into(first));
    // Takes the place of the waiting 9, and this callback also hears the end of the roll to 0.
    roll.start(2, into(latest));
    tick(60);
    EXPECT_EQ(first, "1 2 3 4 5 6 7 8 9 0 ");
    EXPECT_EQ(latest, "0! 0! 1 2 3 4 5 6 7 8 9 0 1 2! 2! ");
}

TEST_F(NumberRoll, CleaningUpFromTheLastCallbackStartsNothingMore) {
    const size_t timersBefore = sys::TimerManager::instance->getLiveCount();
    int finalCalls = 0;
    roll.start(1, {});
    roll.start(2, [&](const std::string&) {
        // The final text comes twice. Cleaning at the second must also drop the waiting 2, or its
        // roll would keep a timer live.
        if (roll.isAtTarget() && ++finalCalls == 2) roll.clean();
    });
    tick(26);
    EXPECT_EQ(finalCalls, 2);
    EXPECT_EQ(sys::TimerManager::instance->getLiveCount(), timersBefore);
}

TEST_F(NumberRoll, ALabelCountsFromWhatItShows) {
    NumberScrollUtil counter(scene().add<engine::TextAtlas>());
    counter.setString(1000, false);
    counter.setString(2000);
    tick(10);
    EXPECT_NEAR(std::stoi(counter.getString()), 1420, 25);
    // Text that is no number leaves the roll to 2000 running.
    counter.setString("many");
    tick(15);
    EXPECT_EQ(counter.getString(), "2000");

    counter.setString(0);
    tick(5);
    EXPECT_NE(counter.getString(), "2000");
    // Setting without a roll ends the one towards 0, which would otherwise write over the 7.
    counter.setString(7, false);
    tick(5);
    EXPECT_EQ(counter.getString(), "7");
}

}  // namespace
}  // namespace util
