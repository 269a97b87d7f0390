#include "game/chat/ChatCtrl.h"

#include "data/proto/proto_102.h"
#include "engine/base/Log.h"
#include "game/notice/NoticeCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<ChatCtrl> kModule("chat");

constexpr int kFramesPerLine = 30;
/// Lines wait for as long as the barrage is switched off; beyond this the oldest go.
constexpr size_t kMaxWaitingLines = 256;

}  // namespace

void ChatCtrl::init() {
    // Faces in a rich text show only while their sheet is held.
    scope().loadAsset("res/newui/faceIcon.csprite");
    registerGameNetCallback(&ChatCtrl::recevieChatNormal);
    addFrame(kFramesPerLine, &ChatCtrl::showNextLine, {.loop = true, .token = "chat_enter_frame"});
}

void ChatCtrl::sendChatNormal(NoticeChannel channel, std::string msg) {
    sendGameNetProto(proto::P10201{static_cast<uint8_t>(channel), std::move(msg)});
}

void ChatCtrl::recevieChatNormal(const proto::U10202& line) {
    if (static_cast<NoticeChannel>(line.channel) != NoticeChannel::BARRAGE_NOTICE) {
        return notBuilt("ChatCtrl::recevieChatNormal for the chat window");
    }
    if (_barrageLines.size() == kMaxWaitingLines) _barrageLines.pop_front();
    _barrageLines.push_back(line.msg);
}

void ChatCtrl::showNextLine() {
    if (_barrageLines.empty() || !NoticeCtrl::instance->getBarrageSwitch()) return;
    const std::string msg = std::move(_barrageLines.front());
    _barrageLines.pop_front();
    NoticeCtrl::instance->addBarrageInfo(msg);
}

void ChatCtrl::decodeChatUrl(std::string_view) {
    notBuilt("ChatCtrl::decodeChatUrl");
}

void ChatCtrl::getShowItemData(uint32_t) {
    notBuilt("ChatCtrl::getShowItemData");
}

void ChatCtrl::showOrHeightChat(const ChatPartner&) {
    notBuilt("ChatCtrl::showOrHeightChat");
}

}  // namespace game
