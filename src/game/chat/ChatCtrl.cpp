#include "game/chat/ChatCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<ChatCtrl> kModule("chat");

}  // namespace

void ChatCtrl::decodeChatUrl(std::string_view) {
    notBuilt("ChatCtrl::decodeChatUrl");
}

void ChatCtrl::getShowItemData(uint32_t) {
    notBuilt("ChatCtrl::getShowItemData");
}

}  // namespace game
