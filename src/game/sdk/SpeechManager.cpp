#include "game/sdk/SpeechManager.h"

#include "engine/base/Log.h"

namespace game {

void SpeechManager::setSpeechUrl() {
    notBuilt("SpeechManager::setSpeechUrl");
}

}  // namespace game
