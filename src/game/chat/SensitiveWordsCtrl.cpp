#include "game/chat/SensitiveWordsCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<SensitiveWordsCtrl> kModule("sensitiveWords");

}  // namespace

SensitiveWordsCtrl::Masked SensitiveWordsCtrl::getString(std::string_view text) const {
    notBuilt("SensitiveWordsCtrl::getString");
    return {.text = std::string(text)};
}

}  // namespace game
