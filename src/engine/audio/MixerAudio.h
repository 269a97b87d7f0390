// Sound through SDL_mixer. Without an audio device it stays silent, and still reports missing files.
#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    void playMusic(const std::string& path) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    std::optional<EffectId> playEffect(const std::string& path, bool loop) override;
    void stopEffect(EffectId effect) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    void pauseAll() override;
    void resumeAll() override;

private:
    struct Output;

    std::unique_ptr<Output> _output;  ///< Null without a device.
};

}  // namespace engine
