/*
 * Checks when `AudioManager` plays, refuses, stops or restarts sounds. Each test makes its own
 * manager on top of the fixture's fakes, moves `time` by hand and reads the outcome from the fake
 * audio.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/TempDir.h"
#include "sys/AudioManager.h"
#include "sys/Time.h"

namespace sys {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::Test;

struct Sound : Test {
    // Comes first because `files` is built from its path.
    support::TempDir dir;
    engine::Files files{dir.path(), dir.path()};
    engine::VirtualClock clock;
    support::FakeDevice device;
    support::FakeAudio audio;
    Time time;
};

TEST_F(Sound, OnlyThrottledPlaysReadAndWriteTheThrottle) {
    AudioManager manager;
    EXPECT_TRUE(manager.playSoundEffect("open", {.throttle = true}));
    time.loop(0.1f);
    EXPECT_TRUE(manager.playSoundEffect("open"));
    EXPECT_TRUE(manager.playSoundEffect("close", {.throttle = true}));
    time.loop(0.05f);
    // The last throttled "open" was 0.15 s ago, which is too soon, while 0.21 s below is enough.
    // Had the plain play at 0.1 s counted, only 0.11 s would have passed by then.
    EXPECT_FALSE(manager.playSoundEffect("open", {.throttle = true}));
    time.loop(0.06f);
    EXPECT_TRUE(manager.playSoundEffect("open", {.throttle = true}));
}

TEST_F(Sound, AnEffectStopsTheOneBeforeUnlessItIsNotPlayed) {
    AudioManager manager;
    manager.playSoundEffect("jump2", {.loop = true});
    // A volume that is not a number makes the next play fail, and a failed play must leave the
    // looping effect running.
    manager.setEffectVolumn(NAN);
    EXPECT_FALSE(manager.playSoundEffect("mount"));
    EXPECT_THAT(audio.loopingEffects, SizeIs(1));

    manager.setEffectVolumn(0.5);
    manager.playSoundEffect("mount");
    EXPECT_THAT(audio.loopingEffects, IsEmpty());
    EXPECT_THAT(audio.playedEffects, ElementsAre("res/sounds/jump2.mp3", "res/sounds/mount.mp3"));
}

TEST_F(Sound, MusicRestartsOnlyAfterAStopAndTakesTheVolumeSetBefore) {
    AudioManager manager;
    manager.setBgMusicVolumn(0.25);
    manager.playBgMusic("town");
    manager.playBgMusic("town");
    EXPECT_EQ(audio.musicStarts, 1);
    EXPECT_EQ(audio.musicVolume, 0.25);

    // An empty name stops the music, after which the same track counts as new and starts again.
    manager.playBgMusic("");
    EXPECT_EQ(audio.music, "");
    manager.playBgMusic("town");
    EXPECT_EQ(audio.musicStarts, 2);
}

TEST_F(Sound, AListedPhonePlaysMusicButNoEffects) {
    device.platform = engine::Platform::Android;
    for (const auto& [model, playsEffects] : {std::pair{"mi 5s Plus", false}, {"MI 6", true}}) {
        device.nativeResults["getDeviceModel"] = model;
        // Made anew for each model, after the model is set. Both managers start the music, hence
        // two starts below.
        AudioManager manager;
        EXPECT_EQ(manager.playSoundEffect("mount").has_value(), playsEffects) << model;
        manager.playBgMusic("town");
    }
    EXPECT_EQ(audio.musicStarts, 2);
}

}  // namespace
}  // namespace sys
