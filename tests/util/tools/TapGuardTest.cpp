/*
 * Checks that a tap guard lets each key through at most once per half second, on a clock moved by
 * hand.
 */
#include <gmock/gmock.h>

#include "sys/Time.h"
#include "util/tools/TapGuard.h"

namespace util {
namespace {

struct Taps : testing::Test {
    void wait(double seconds) { time.loop(static_cast<float>(seconds)); }

    sys::Time time;
    TapGuard taps;
};

TEST_F(Taps, AKeyPassesOnceWithinHalfASecondAndOtherKeysAreFree) {
    EXPECT_TRUE(taps.pass(7));
    EXPECT_FALSE(taps.pass(7)) << "the second tap of the same frame";
    EXPECT_TRUE(taps.pass(8));
    wait(0.4);
    EXPECT_FALSE(taps.pass(7));
    EXPECT_FALSE(taps.pass(8));
    wait(0.1);
    // The refused tap at 0.4 seconds did not restart the wait, which counts from the last tap that
    // passed.
    EXPECT_TRUE(taps.pass(7)) << "half a second after the first";
    EXPECT_FALSE(taps.pass(7));
    wait(0.5);
    EXPECT_TRUE(taps.pass(8));
    EXPECT_TRUE(taps.pass());
    EXPECT_FALSE(taps.pass());
}

}  // namespace
}  // namespace util
