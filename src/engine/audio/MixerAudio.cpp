/*
 * Plays one music track and up to twelve effects at once through SDL_mixer, with its state in an
 * Output that exists only while a device is open. Calls that need the device do nothing without
 * it. The paused flag is kept here because the mixer's pause covers only what is already playing,
 * so whatever starts later is paused right after its start.
 */
#include "engine/audio/MixerAudio.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 12;
constexpr int kEveryChannel = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

int mixerVolume(float volume) {
    // Clamping matters because SDL_mixer takes a negative volume as a query, not a setting; 0.5
    // becomes 64 of 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::optional<std::filesystem::path> findSound(const std::string& path) {
    auto file = Files::instance->resolve(path);
    if (!file) reportMissing("sound", path);
    return file;
}

/// Closes the file itself, because the mixer leaves a corrupt one open.
Mix_Chunk* loadEffect(const std::filesystem::path& file) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"), &SDL_RWclose);
    return stream ? Mix_LoadWAV_RW(stream.get(), 0) : nullptr;
}

}  // namespace

struct MixerAudio::Output {
    std::unique_ptr<Mix_Music, Free> music;
    StringMap<std::unique_ptr<Mix_Chunk, Free>> effects;  ///< Decoded once; null for a corrupt file.
    // The id last started on each channel; ids count from 1, so the initial 0 matches no effect.
    std::array<EffectId, kEffectChannels> lastOnChannel{};
    uint64_t effectsPlayed = 0;
    bool paused = false;
};

MixerAudio::MixerAudio() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        Mix_AllocateChannels(kEffectChannels);
        _output = std::make_unique<Output>();
        return;
    }
    logInfo("playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::~MixerAudio() {
    if (!_output) return;
    // Music and effects must be freed while the mixer is still open, so they go before
    // Mix_CloseAudio.
    _output.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& path) {
    stopMusic();
    // The file is looked up before the device is checked, so a missing one is reported even in
    // silence; having stopped the music first, a failed start also ends the old track.
    const auto file = findSound(path);
    if (!file || !_output) return;
    _output->music.reset(Mix_LoadMUS(file->c_str()));
    if (!_output->music) return reportMissing("sound", path);
    Mix_PlayMusic(_output->music.get(), kForever);
    if (_output->paused) Mix_PauseMusic();
}

void MixerAudio::stopMusic() {
    if (_output) _output->music.reset();
}

void MixerAudio::setMusicVolume(float volume) {
    if (_output) Mix_VolumeMusic(mixerVolume(volume));
}

std::optional<EffectId> MixerAudio::playEffect(const std::string& path, bool loop) {
    const auto file = findSound(path);
    if (!file || !_output) return std::nullopt;
    const auto [effect, isNew] = _output->effects.try_emplace(path);
    if (isNew) effect->second.reset(loadEffect(*file));
    if (!effect->second) {
        reportMissing("sound", path);
        return std::nullopt;
    }

    const int channel = Mix_PlayChannel(kAnyChannel, effect->second.get(), loop ? kForever : 0);
    // With all 12 channels busy the mixer finds none free, and the effect is dropped.
    if (channel < 0) return std::nullopt;
    if (_output->paused) Mix_Pause(channel);
    return _output->lastOnChannel.at(channel) = EffectId{++_output->effectsPlayed};
}

void MixerAudio::stopEffect(EffectId effect) {
    if (!_output) return;
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        // A reused channel carries the newer id, so a stale id cannot stop a later effect.
        if (_output->lastOnChannel[channel] == effect) Mix_HaltChannel(channel);
    }
}

void MixerAudio::stopAllEffects() {
    if (_output) Mix_HaltChannel(kEveryChannel);
}

void MixerAudio::setEffectsVolume(float volume) {
    // The volume belongs to the channels, not to the chunks, so later effects get it too.
    if (_output) Mix_Volume(kEveryChannel, mixerVolume(volume));
}

void MixerAudio::pauseAll() {
    if (!_output) return;
    _output->paused = true;
    Mix_PauseMusic();
    Mix_Pause(kEveryChannel);
}

void MixerAudio::resumeAll() {
    if (!_output) return;
    _output->paused = false;
    Mix_ResumeMusic();
    Mix_Resume(kEveryChannel);
}

}  // namespace engine
