// Sends and receives the chat's lines, and runs the links in them.
#pragma once

#include <deque>

#include "game/base/BaseCtrl.h"
#include "game/notice/NoticeChannel.h"

namespace proto {
struct U10202;
}

namespace game {

struct ChatPartner {
    Int64 rid;
    std::string name;
    int64_t lev = 0, icon = 0, sex = 0;
};

class ChatCtrl final : public BaseCtrl<ChatCtrl> {
public:
    /// The line shows only when the server sends it back.
    void sendChatNormal(NoticeChannel channel, std::string msg);
    /// Runs a touched link.
    void decodeChatUrl(std::string_view url);
    /// Asks for an item that a message shows; the answer opens the item's tip.
    void getShowItemData(uint32_t serial);
    /// Opens the chat panel on a private talk.
    void showOrHeightChat(const ChatPartner& partner);

private:
    void init() override;
    void recevieChatNormal(const proto::U10202& line);
    void showNextLine();

    std::deque<std::string> _barrageLines;
};

}  // namespace game
