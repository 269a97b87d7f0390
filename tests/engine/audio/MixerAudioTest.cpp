/*
 * Plays good, corrupt and absent sounds with and without an audio device, and collects the names
 * passed to the missing-file hook. The driver is chosen through an environment variable, which
 * must be set before the MixerAudio is made.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/MixerAudio.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

// Four samples of 8-bit silence.
constexpr auto kWave =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\4\0\0\0\x80\x80\x80\x80"sv;

struct Mixer : testing::Test {
    Mixer() {
        writeFileAtomically(dir.path() / "good.wav", kWave);
        writeFileAtomically(dir.path() / "corrupt.mp3", "not a sound");
        setMissingHook([this](std::string_view, std::string_view name) { missing.emplace_back(name); });
    }
    ~Mixer() override {
        // The hook captures this fixture, so it must be cleared before the fixture goes.
        setMissingHook(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }

    support::TempDir dir;
    Files files{dir.path(), dir.path()};
    std::vector<std::string> missing;
};

TEST_F(Mixer, PlaysWhatItCanAndReportsTheRestOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio;
    EXPECT_TRUE(audio.playEffect("good.wav", true));
    EXPECT_FALSE(audio.playEffect("corrupt.mp3", false));
    // Already reported as an effect, so it is not named again.
    audio.playMusic("corrupt.mp3");
    audio.playMusic("absent.mp3");
    EXPECT_THAT(missing, ElementsAre("corrupt.mp3", "absent.mp3"));
}

TEST_F(Mixer, IsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MixerAudio audio;
    audio.playMusic("good.wav");
    audio.pauseAll();
    // Fails for want of a device, which does not make the file missing; an absent one is still
    // reported.
    EXPECT_FALSE(audio.playEffect("good.wav", false));
    EXPECT_FALSE(audio.playEffect("absent.mp3", false));
    EXPECT_THAT(missing, ElementsAre("absent.mp3"));
}

}  // namespace
}  // namespace engine
