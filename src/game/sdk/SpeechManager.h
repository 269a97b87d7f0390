// Records, uploads and plays voice messages.
#pragma once

#include "engine/base/Singleton.h"

namespace game {

class SpeechManager final : public engine::Singleton<SpeechManager> {
public:
    /// Passes the voice addresses and the login server's role id to the native side.
    void setSpeechUrl();
};

}  // namespace game
