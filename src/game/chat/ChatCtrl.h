// Sends and receives the chat's lines, and runs the links in them.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class ChatCtrl final : public BaseCtrl<ChatCtrl> {
public:
    /// Runs a touched link.
    void decodeChatUrl(std::string_view url);
    /// Asks for an item that a message shows; the answer opens the item's tip.
    void getShowItemData(uint32_t serial);
};

}  // namespace game
