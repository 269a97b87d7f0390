// Records, uploads and plays voice messages.
#pragma once

#include <string_view>

#include "engine/base/Singleton.h"

namespace game {

class SpeechManager final : public engine::Singleton<SpeechManager> {
public:
    /// Passes the voice addresses and the login server's role id to the native side.
    void setSpeechUrl();
    /// Plays a voice message by its id. Without the platform's player, it says that the device has no voice.
    void playRecord(std::string_view speechId);
};

}  // namespace game
