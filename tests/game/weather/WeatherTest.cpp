/*
 * Drives the weather controller against a fixed server clock and reads back which effects run and
 * which schedule entries remain. Some tests step the controller's periodic check by hand through
 * the fixture. Others take a running effect from it, or make one directly, and step that effect's
 * own updates, apart from the fall of its sprites, which passes with game time. Schedule entries
 * come from the map's own windows or from ceckWeather, and both go through the same check, so a
 * test must set the clock before it adds timed weather or checks.
 */
#include "data/cfg/MapData.h"
#include "data/cfg/WeatherData.h"
#include "data/table/Table.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/weather/WeatherCtrl.h"
#include "game/weather/WeatherEffects.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using Kind = config::Weather::Kind;
using testing::IsEmpty;

// In seconds, and tied to the midnight below: 1699920000 is midnight UTC of that day, and less
// 28800 it gives 1699891200. Changing one without the other shifts every time of day in these
// tests.
constexpr int kLocalOffset = 8 * 3600;
/// 2023-11-14 00:00:00 in the device's zone.
constexpr int64_t kLocalMidnight = 1'699'891'200;
// The order matters, because running() reports kinds in this order and tests compare its result
// with ordered vectors.
constexpr std::array kAllKinds{Kind::Rain, Kind::Snow, Kind::Flowers, Kind::Lightning, Kind::Darkness};

// Gives a time on the fixed day. A time on the next day is written by adding 86400 to the result.
int64_t at(int hour, int minute, int second) {
    return kLocalMidnight + hour * 3600 + minute * 60 + second;
}

/// Checks are driven one by one here: the per-frame timer is taken away, and each `check` is the first frame of a
/// period of 45.
class Weather : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        clock().setUtcOffset(kLocalOffset);
        // With the timer gone, advance lets sprites fall and land without running a check or
        // making new sprites.
        weather().removeTimer();
        weather().mapChange();
    }

    static WeatherCtrl& weather() { return *WeatherCtrl::instance; }
    // The clock is set first because the first frame does the checking. The remaining frames
    // complete the period, so the next call again checks on its first frame.
    static void check(int64_t serverTime) {
        sys::Time::instance->setServerTime(serverTime);
        for (int frame = 0; frame < WeatherCtrl::kCheckFrames; ++frame) weather().enterFrame();
    }
    static std::vector<Kind> running() {
        std::vector<Kind> kinds;
        for (const Kind kind : kAllKinds) {
            if (weather().getRunning(kind)) kinds.push_back(kind);
        }
        return kinds;
    }
    // A kind that is not running gives nullopt, so a comparison with an id fails the expectation
    // instead of dereferencing null.
    static std::optional<int> runningId(Kind kind) {
        const WeatherEffect* effect = weather().getRunning(kind);
        return effect ? std::optional(effect->getId()) : std::nullopt;
    }
};

// Each window includes its first second and excludes its end: nothing at 7:59:59, all five at
// 8:00:00, none at 8:00:01. The schedule empties because each entry has stopped its own weather.
TEST_F(Weather, TheMapsOneSecondWindowsOpenAndCloseTogether) {
    ASSERT_EQ(weather().getSchedule().size(), 5u);
    check(at(7, 59, 59));
    EXPECT_THAT(running(), IsEmpty());
    check(at(8, 0, 0));
    EXPECT_EQ(running().size(), 5u);
    advance(0.3);
    shot("allWeather");
    check(at(8, 0, 1));
    EXPECT_THAT(running(), IsEmpty());
    EXPECT_THAT(weather().getSchedule(), IsEmpty());
}

// The checks at 7:59:59 and 8:00:02 straddle the window, so no entry starts or stops anything. All
// five therefore stay scheduled and open at the same time one day later.
TEST_F(Weather, AWindowThatPassesUncheckedWaitsForTheNextDay) {
    check(at(7, 59, 59));
    check(at(8, 0, 2));
    EXPECT_THAT(running(), IsEmpty());
    EXPECT_EQ(weather().getSchedule().size(), 5u);
    check(at(8, 0, 0) + 86400);
    EXPECT_EQ(running().size(), 5u);
}

TEST_F(Weather, TimedWeatherRunsItsSecondsEvenAcrossMidnight) {
    weather().mapChange();
    // The assertion below shows that this map adds no windows of its own, so the final count of
    // two covers just the entries handed in by this test.
    changeScene(1002);
    ASSERT_THAT(weather().getSchedule(), IsEmpty());

    // The seconds count from this moment, not from the first check: 23:59:50 plus 60 ends at
    // 00:00:50, while counting from the check at 23:59:55 would leave rain running at the last
    // check.
    sys::Time::instance->setServerTime(at(23, 59, 50));
    weather().ceckWeather({{Kind::Rain, 2, 60}, {Kind::Snow, 2, 0}, {Kind::Flowers, 99, 60}});
    check(at(23, 59, 55));
    EXPECT_EQ(runningId(Kind::Rain), 2);
    EXPECT_FALSE(weather().getRunning(Kind::Snow)) << "no seconds, no weather";
    EXPECT_FALSE(weather().getRunning(Kind::Flowers)) << "no such record";
    check(at(0, 0, 30) + 86400);
    EXPECT_EQ(runningId(Kind::Rain), 2);
    check(at(0, 0, 50) + 86400);
    EXPECT_FALSE(weather().getRunning(Kind::Rain));
    EXPECT_EQ(weather().getSchedule().size(), 2u) << "only an entry that stops its weather leaves";
}

TEST_F(Weather, AKindRunsOneWeatherAtATimeAndALaterOneWaitsItsTurn) {
    check(at(8, 0, 0));
    ASSERT_EQ(runningId(Kind::Rain), 1);
    weather().ceckWeather({{Kind::Rain, 2, 30}});
    // The same second again: the first rain's window is still open, so the newcomer of the same
    // kind cannot replace it.
    check(at(8, 0, 0));
    EXPECT_EQ(runningId(Kind::Rain), 1) << "the later one waits";
    // The first rain must be stopped before the second is considered, or the second would have to
    // wait for another check.
    check(at(8, 0, 1));
    EXPECT_EQ(runningId(Kind::Rain), 2) << "and starts in the check that stops the first, its window being open";
}

TEST_F(Weather, HidingWeatherStopsItAndShowingItAgainRestartsWhatIsStillOpen) {
    // Here the checks come from the frames that advance plays, so each wait of 1.1 seconds has to
    // cover a whole check period.
    weather().addTimer();
    // Ten o'clock lies outside the map's windows at eight, so just the two kinds added below can
    // run.
    sys::Time::instance->setServerTime(at(10, 0, 0));
    weather().ceckWeather({{Kind::Rain, 2, 600}, {Kind::Darkness, 2, 600}});
    advance(1.1);
    ASSERT_EQ(running(), (std::vector{Kind::Rain, Kind::Darkness}));

    ConcealCtrl::instance->conceal(ConcealType::WEATHER_EFF, true);
    EXPECT_THAT(running(), IsEmpty());
    advance(2);
    EXPECT_THAT(running(), IsEmpty());
    ConcealCtrl::instance->conceal(ConcealType::WEATHER_EFF, false);
    advance(1.1);
    EXPECT_EQ(running(), (std::vector{Kind::Rain, Kind::Darkness}));

    changeScene(1002);
    EXPECT_THAT(running(), IsEmpty());
    EXPECT_THAT(weather().getSchedule(), IsEmpty()) << "a new map drops timed weather too";
}

TEST_F(Weather, SnowStopsAtAHundredFlakesAndReusesTheFinishedOnes) {
    // Equal ends fix the random count at six flakes an update. Twenty updates would make 120, so
    // the limit of 100 is reached in the seventeenth.
    config::edit(config::WeatherData).snow[2].random_density = {6, 6};
    weather().ceckWeather({{Kind::Snow, 2, 600}});
    weather().enterFrame();
    auto& snow = dynamic_cast<ParticleWeather&>(*weather().getRunning(Kind::Snow));
    // No game time passes between these updates, so no flake can land and become idle before the
    // counts are read.
    for (int frame = 0; frame < 20; ++frame) snow.update();
    EXPECT_EQ(snow.getCreated(), ParticleWeather::kMostSprites);
    EXPECT_EQ(snow.getLive(), 100u);
    EXPECT_EQ(snow.getIdle(), 0u);

    advance(3);  // every flake has fallen
    EXPECT_EQ(snow.getIdle(), 100u);
    // One update needs six flakes and takes them from the idle hundred, which leaves 94 idle and
    // the total unchanged.
    snow.update();
    EXPECT_EQ(snow.getIdle(), 94u);
    EXPECT_EQ(snow.getLive(), 100u) << "reused, not made";

    snow.dispose();
    EXPECT_EQ(snow.getLive(), 6u) << "the idle ones go at once";
    advance(3);
    EXPECT_TRUE(snow.isGone()) << "the falling ones go as they land";
}

// Leaving a scene empties its layers, and the flakes with them: the snow goes with the scene at once, and nothing of it
// touches its flakes afterwards, whether they were still waiting for their sheet or falling.
TEST_F(Weather, SnowGoesWithTheSceneThatItFellOn) {
    config::edit(config::WeatherData).snow[2].random_density = {6, 6};
    // Zero leaves the scene before any time has passed since the flakes were made; half a second
    // leaves it while they fall.
    for (const double falling : {0.0, 0.5}) {
        SCOPED_TRACE(falling > 0 ? "falling" : "waiting for their sheet");
        sys::Time::instance->setServerTime(at(10, 0, 0));
        weather().ceckWeather({{Kind::Snow, 2, 600}});
        check(at(10, 0, 0));
        ASSERT_TRUE(weather().getRunning(Kind::Snow));
        // A handle rather than a reference, since the effect is expected to be destroyed and the
        // handle then tests false.
        const engine::Handle<WeatherEffect> fell = *weather().getRunning(Kind::Snow);
        advance(falling);

        // As the server's word of the next scene does, within the frame that made the flakes.
        const int map = falling > 0 ? 1001 : 1002;
        SceneCtl::instance->enterScene(map, config::MapData.scene.at(map).revive);
        finishLoading();
        EXPECT_FALSE(fell) << "let go with the scene, not kept for flakes that went with it";
        // Longer than a flake's fall, so a landing still pending for a lost flake would come due
        // and show up among the errors.
        advance(3);
        EXPECT_THAT(takeErrors(), IsEmpty());
    }
}

TEST_F(Weather, RainDropsSplashWhereTheyLandOnOpenGround) {
    config::edit(config::WeatherData).rain[2].random_density = {4, 4};
    weather().ceckWeather({{Kind::Rain, 2, 600}});
    weather().enterFrame();
    auto& rain = dynamic_cast<WeatherRainUtils&>(*weather().getRunning(Kind::Rain));
    // Ten updates of four drops make 40, which is also the upper bound on splashes below, one for
    // each drop.
    for (int frame = 0; frame < 10; ++frame) rain.update();
    EXPECT_EQ(rain.getSplashes(), 0u);
    advance(0.5);
    EXPECT_GT(rain.getSplashes(), 0u);
    EXPECT_LE(rain.getSplashes(), 40u);
}

TEST_F(Weather, StoppedRainStillSplashesWhereItsFallingDropsLandAndThenGoes) {
    config::edit(config::WeatherData).rain[2].random_density = {4, 4};
    weather().ceckWeather({{Kind::Rain, 2, 600}});
    weather().enterFrame();
    auto& rain = dynamic_cast<WeatherRainUtils&>(*weather().getRunning(Kind::Rain));
    for (int frame = 0; frame < 10; ++frame) rain.update();
    // Stopped while its drops are in the air, the rain must outlive the stop until they land and
    // their splashes end.
    rain.dispose();
    EXPECT_EQ(rain.getSplashes(), 0u);
    EXPECT_FALSE(rain.isGone()) << "its drops are still falling";
    advance(0.32);
    EXPECT_GT(rain.getSplashes(), 0u) << "a drop that lands after the stop still splashes";
    advance(0.5);
    EXPECT_TRUE(rain.isGone()) << "and the splashes go by themselves";
}

TEST_F(Weather, LightningFlashesInBurstsWithPausesBetween) {
    auto& row = config::edit(config::WeatherData).lightning[2];
    // Equal ends in all three ranges remove the chance, so the whole sequence of frames can be
    // compared as one string.
    row.random_flash_delay = {8, 8};
    row.random_loop_delay = {9, 9};
    row.random_delay = {3, 3};
    // Made directly rather than through the controller, so each update below is one step and one
    // character.
    WeatherLightningUtils lightning(2);
    std::string seen;
    for (int frame = 0; frame < 22; ++frame) {
        lightning.update();
        const auto shown = lightning.getShown();
        // A dot means that nothing is shown, W is white, and B stands for a colour other than
        // white.
        seen += !shown ? '.' : *shown == engine::kWhite ? 'W' : 'B';
    }
    // Black on frames 0 to 7, white at 8 and 9, gone for the pause, then a new burst from black; the phase runs on.
    EXPECT_EQ(seen, "BBBBBBBBWW.....BBBBBBB");
    lightning.dispose();
    EXPECT_FALSE(lightning.getShown());
}

}  // namespace
}  // namespace game
