/*
 * Turns sound names into paths and plays them through the engine's Audio. An effect has to pass a
 * switch set by callers, another fixed by the device model at construction, the volume and, on
 * request, a throttle by name; it then replaces the effects that are playing. The music's name is
 * remembered, so that asking for it again does not restart it.
 */
#include "sys/AudioManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "sys/Time.h"

namespace sys {

using engine::Audio;

namespace {

constexpr double kThrottleSeconds = 0.2;
constexpr std::string_view kModelsWithoutEffects[] = {"MI 5", "M6 NOTE", "Redmi Note 4X", "MIX",         "EVA",
                                                      "NXT",  "PLK",     "MHA",           "VIVO X7 PLUS"};

bool deviceCanPlayEffects() {
    engine::Device& device = *engine::Device::instance;
    if (device.getPlatform() != engine::Platform::Android) return true;
    const std::string model = engine::toLower(device.callNative({"EngineSupport", "getDeviceModel"}).value_or(""));
    // A listed name may stand anywhere in the model, in either case. An empty model, as when the
    // call gives no answer, matches none, so effects stay on.
    return std::ranges::none_of(kModelsWithoutEffects, [&](std::string_view listed) {
        return model.find(engine::toLower(listed)) != std::string::npos;
    });
}

// NaN fails every comparison, so it would slip past the `<= 0` test in playSoundEffect.
float numberOrZero(float value) {
    return std::isnan(value) ? 0 : value;
}

}  // namespace

AudioManager::AudioManager() : _audioEffectEnable(deviceCanPlayEffects()) {}

std::string AudioManager::getMusicPath(std::string_view name) {
    return fmt::format("res/sounds/{}.mp3", name);
}

std::optional<engine::EffectId> AudioManager::playSoundEffect(std::string_view name, SoundOptions options) {
    if (!_effectEnable || !_audioEffectEnable || name.empty() || _effVolumn <= 0) return std::nullopt;
    // Tested last, so that a call refused for another reason does not use up the name's turn.
    if (options.throttle && !passesThrottle(name)) return std::nullopt;
    stopAllSoundEffects();
    const auto effect = Audio::instance->playEffect(getMusicPath(name), options.loop);
    Audio::instance->setEffectsVolume(_effVolumn);
    return effect;
}

void AudioManager::stopSoundEffect(std::optional<engine::EffectId> effect) {
    if (effect) Audio::instance->stopEffect(*effect);
}

void AudioManager::stopAllSoundEffects() {
    Audio::instance->stopAllEffects();
}

void AudioManager::playBgMusic(std::string_view name) {
    if (name.empty()) return stopBgMusic();
    if (name == _bgMusicPath) return;
    _bgMusicPath = name;
    Audio::instance->setMusicVolume(_bgVolumn);
    Audio::instance->playMusic(getMusicPath(name));
}

void AudioManager::stopBgMusic() {
    _bgMusicPath.clear();
    Audio::instance->stopMusic();
}

void AudioManager::setBgMusicVolumn(float volume) {
    _bgVolumn = numberOrZero(volume);
    // Without music the volume is only kept, and playBgMusic applies it before the next track
    // starts.
    if (!_bgMusicPath.empty()) Audio::instance->setMusicVolume(_bgVolumn);
}

void AudioManager::setEffectVolumn(float volume) {
    _effVolumn = numberOrZero(volume);
    Audio::instance->setEffectsVolume(_effVolumn);
}

void AudioManager::pauseAll() {
    Audio::instance->pauseAll();
}

void AudioManager::resumeAll() {
    Audio::instance->resumeAll();
}

bool AudioManager::passesThrottle(std::string_view name) {
    const double now = Time::instance->getNowTime();
    // A new name starts at 0 and so may play at once. Played at 10.0, it is refused until 10.2; a
    // refused call does not move that time.
    double& nextTime = _effectMap[std::string(name)];
    if (now < nextTime) return false;
    nextTime = now + kThrottleSeconds;
    return true;
}

}  // namespace sys
