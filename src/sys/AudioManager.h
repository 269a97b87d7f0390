// The game's sound, by name: one looping music track, and one effect at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"

namespace sys {

struct SoundOptions {
    bool loop = false;
    bool throttle = false;  ///< The same name plays at most five times a second.
};

class AudioManager : public engine::Singleton<AudioManager> {
public:
    AudioManager();

    static std::string getMusicPath(std::string_view name);

    /// Stops the effect that is playing. None when nothing is played, as for an empty name.
    std::optional<engine::EffectId> playSoundEffect(std::string_view name, SoundOptions options = {});
    void stopSoundEffect(std::optional<engine::EffectId> effect);
    void stopAllSoundEffects();
    void enableSoundEffect(bool enabled) { _effectEnable = enabled; }

    /// The name that is playing already goes on undisturbed; an empty name stops the music.
    void playBgMusic(std::string_view name);
    void stopBgMusic();

    /// From 0 to 1; what is not a number counts as 0.
    void setBgMusicVolumn(float volume);
    void setEffectVolumn(float volume);

    void pauseAll();
    void resumeAll();

private:
    bool passesThrottle(std::string_view name);

    float _effVolumn = 1;
    float _bgVolumn = 1;
    engine::StringMap<double> _effectMap;  ///< The client clock's time at which a throttled name may play again.
    bool _effectEnable = true;
    bool _audioEffectEnable;
    std::string _bgMusicPath;  ///< The name of the music that is playing, or empty.
};

}  // namespace sys
