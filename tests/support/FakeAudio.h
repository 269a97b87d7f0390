// Records what would be heard. Like the real one, it reports a sound whose file is missing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace support {

class FakeAudio final : public engine::Audio {
public:
    std::string music;  ///< The path that is playing, or empty.
    int musicStarts = 0;
    std::vector<std::string> playedEffects;
    std::map<engine::EffectId, std::string> loopingEffects;  ///< Those not stopped yet.
    float musicVolume = 1;
    float effectsVolume = 1;
    bool paused = false;

    void playMusic(const std::string& path) override;
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    std::optional<engine::EffectId> playEffect(const std::string& path, bool loop) override;
    void stopEffect(engine::EffectId effect) override { loopingEffects.erase(effect); }
    void stopAllEffects() override { loopingEffects.clear(); }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }

    void pauseAll() override { paused = true; }
    void resumeAll() override { paused = false; }

private:
    uint64_t _lastEffect = 0;
};

}  // namespace support
