// One music track and any number of sound effects, named by content path. A missing or corrupt file is reported once
// and plays nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Singleton.h"

namespace engine {

/// One playing of an effect; never reused.
enum class EffectId : uint64_t {};

class Audio : public Singleton<Audio> {
public:
    virtual ~Audio() = default;

    /// Loops the file in place of the music that is playing.
    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    /// None when nothing is played.
    virtual std::optional<EffectId> playEffect(const std::string& path, bool loop) = 0;
    /// An effect that has ended is ignored.
    virtual void stopEffect(EffectId effect) = 0;
    virtual void stopAllEffects() = 0;
    /// From 0 to 1, for the effects that are playing and for later ones.
    virtual void setEffectsVolume(float volume) = 0;

    /// Silences everything until `resumeAll`, also what is started in between.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

}  // namespace engine
