/*
 * Feeds the script profiler entries and returns by hand and compares its records and its printed
 * report. The fixture swaps the profiler's clock for a number that moves only when a test adds to
 * it, so times come out exact. The profiler is one shared instance: starting it forgets the former
 * run, and each test must leave it stopped. The last tests cover appending to a report file and
 * the scope probe, which runs on the profiler's own clock.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"
#include "util/ScriptProfiler.h"

namespace util {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Drives the profiler on a clock of the test's own.
class Profiler : public testing::Test {
protected:
    void SetUp() override {
        // Set before the start, so the whole run is measured on `now`.
        profiler.clock = [this] { return now; };
        profiler.start();
    }
    void TearDown() override {
        ScriptProfiler::hooked = false;
        // The clock captures the fixture, so it has to go before the fixture does.
        profiler.clock = {};
    }
    void call(std::string_view name, double seconds) {
        profiler.enter(name, "Bag.cpp", 10);
        now += seconds;
        profiler.leave(name, "Bag.cpp", 10);
    }

    ScriptProfiler& profiler = ScriptProfiler::instance();
    double now = 100;
};

// Both functions total 1 of 4 seconds, hence 25%. The two calls of `open` average 0.5, and with
// equal totals it stays ahead of `draw`, which was called later.
TEST_F(Profiler, TheReportListsFunctionsByTheirTotalTimeUnderTheRunsTotal) {
    call("open", 0.5);
    call("draw", 1);
    call("open", 0.5);
    const std::string text = profiler.reportText(4, false);
    const std::string open = ScriptProfiler::titleOf("open", "Bag.cpp", 10);
    EXPECT_EQ(text, "\r\n===========================\r\ntotaltime:4\r\n" +
                        fmt::format(" 1.000,  25.00%,       2,  0.500, {}\r\n", open) +
                        fmt::format(" 1.000,  25.00%,       1,  1.000, {}\r\n",
                                    ScriptProfiler::titleOf("draw", "Bag.cpp", 10)));
    EXPECT_EQ(open, "open                          : Bag.cpp: 10");
    EXPECT_EQ(ScriptProfiler::titleOf("", "", 0), fmt::format("{:<30}: C_FUNC: 0", "anonymous"));
}

TEST_F(Profiler, ACallThatWasRunningAtTheStartHasNoMeanAndOneRunningAtTheStopNoTime) {
    // A return without its entry makes the report, counts no call and adds no time.
    profiler.leave("late", "Bag.cpp", 1);
    profiler.enter("nested", "Bag.cpp", 2);
    now += 1;
    profiler.enter("nested", "Bag.cpp", 2);  // takes the pending entry
    now += 1;
    profiler.leave("nested", "Bag.cpp", 2);
    // Entries are not stacked: the second one at 101 replaced the first from 100, so the inner
    // return at 102 added 1 and used it up.
    profiler.leave("nested", "Bag.cpp", 2);  // the outer return adds nothing
    profiler.enter("running", "Bag.cpp", 3);
    ASSERT_EQ(profiler.reports().size(), 3);
    EXPECT_EQ(profiler.reports()[0].callcount, 0);
    EXPECT_EQ(profiler.reports()[1].callcount, 2);
    EXPECT_EQ(profiler.reports()[1].totaltime, 1);
    // An entry is counted at once, while its time would come only with the return.
    EXPECT_EQ(profiler.reports()[2].callcount, 1);
    // Both divisors are 0 here, the run's total and the number of calls, and the share and the
    // mean print as 0.
    EXPECT_THAT(profiler.reportText(0, false), HasSubstr(" 0.000,   0.00%,       0,  0.000, late"))
        << "no division by 0";
}

TEST_F(Profiler, SlowCallsAreListedLongestFirstOnlyWhereThePlatformKeepsThem) {
    call("slow", 0.25);
    EXPECT_TRUE(profiler.delays().empty()) << "off Windows nothing is kept";
    EXPECT_THAT(profiler.reportText(1, true), StartsWith("\r\n====")) << "and no block is written";

    profiler.start();
    // Turned on by hand so that the list can be checked on other platforms too.
    profiler.keepsSlowCalls = true;
    // Below the limit of 0.03, so it is missing from the block.
    call("quick", 0.01);
    call("slow", 0.25);
    // Called last but listed first, which shows that the order is by length and not by time of
    // call.
    call("slower", 0.5);
    const std::string text = profiler.reportText(1, true);
    EXPECT_THAT(text, StartsWith(fmt::format("==============执行时间大于=============0.03的函数\r\n"
                                             "  1,  0.500, {} :\r\n  2,  0.250, {} :\r\n\r\n====",
                                             ScriptProfiler::titleOf("slower", "Bag.cpp", 10),
                                             ScriptProfiler::titleOf("slow", "Bag.cpp", 10))));
}

TEST(ProfileReport, AnExistingReportGrows) {
    support::TempDir folder;
    const auto path = folder.path() / "profile.txt";
    // The file does not exist yet, so the first append has to create it.
    engine::appendToFile(path, "one\r\n");
    engine::appendToFile(path, "two\r\n");
    EXPECT_EQ(engine::readFile(path), "one\r\ntwo\r\n");
}

TEST(ProfileProbe, AProbeReportsOnlyWhileTheProfilerRuns) {
    ScriptProfiler& profiler = ScriptProfiler::instance();
    profiler.start();
    { PROFILE_SCOPE(); }
    // Of the three probes only the one after this start counts: the first is forgotten here, and
    // the third runs once the hook is off.
    profiler.start();  // a second start forgets the first
    EXPECT_TRUE(profiler.reports().empty());
    { PROFILE_SCOPE(); }
    ScriptProfiler::hooked = false;
    { PROFILE_SCOPE(); }
    ASSERT_EQ(profiler.reports().size(), 1);
    EXPECT_EQ(profiler.reports()[0].callcount, 1);
    EXPECT_THAT(profiler.reports()[0].title, HasSubstr("ScriptProfilerTest.cpp"));
}

}  // namespace
}  // namespace util
