#include "game/sdk/SpeechManager.h"

#include "engine/base/Log.h"
#include "game/notice/Notices.h"

namespace game {

void SpeechManager::setSpeechUrl() {
    notBuilt("SpeechManager::setSpeechUrl");
}

namespace {

constexpr int kNoVoice = 82;

}  // namespace

void SpeechManager::playRecord(std::string_view) {
    showMessage(kNoVoice);
}

}  // namespace game
