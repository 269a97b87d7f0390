// The bubble family of the chat window: one message as the sender's portrait in its frame, a row of the name and its
// marks, and a bubble sized to the text; a red packet shows as a card and a voice message as a play button, and a line
// that the server flags waits under a warning cover. `ChatBubbleItem` does it all; the four members differ only in
// their layout and their `BubbleShape`.
#pragma once

#include <string>
#include <vector>

#include "game/base/UITemplate.h"
#include "game/chat/ChatMsgRecord.h"

namespace config {
struct ChatFrameRow;
}

namespace game {

class ChatRichTextItemView;

/// What sets the members of the family apart.
struct BubbleShape {
    bool own = false;        ///< The player's line: it grows leftward from the right and has no cover.
    bool isPrivate = false;  ///< In a private talk: no system form and no red-packet card.
};

class ChatBubbleItem : public TemplateWith<ChatMsgPtr> {
public:
    /// The room that the item takes in its list.
    float getHeight() const { return _contentHeight; }
    const ChatMsgRecord& record() const { return *getParam(); }
    bool isCovered() const;

protected:
    ChatBubbleItem(std::string uiPath, BubbleShape shape);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showSystem(const ChatMsgRecord& msg);
    void showPlayer(const ChatMsgRecord& msg);
    void readExt(const ChatMsgRecord& msg);
    void showTitle(const ChatMsgRecord& msg);
    void showText(ChatMsgRecord& msg);
    void placeNameRow();
    void setMsgBgSize(float width, float height, bool warning);
    void checkWarning(const ChatMsgRecord& msg);
    void loadHeadFrame();
    void loadBubble(int bubbleId);
    void placeHead(float headY);

    void showRoleInfo();
    void openHongBao();
    void playRecord();
    void lookWarning();
    void blackWarning();
    void reportWarning();

    const std::string _layoutPath;
    const BubbleShape _shape;
    const config::ChatFrameRow* _headRow = nullptr;
    const config::ChatFrameRow* _bubbleRow = nullptr;
    std::string _headBgUrl;
    std::string _msgBgUrl;
    std::vector<std::string> _nameRow;  ///< Widget names, the name first.
    engine::Handle<ChatRichTextItemView> _richText;
    std::vector<std::string> _hongbaoData;
    std::string _speechId;
    float _contentHeight = 0;
};

/// Another player's line, or a line of the system, on a channel tab.
class ChatOtherTextItemView final : public ChatBubbleItem {
public:
    ChatOtherTextItemView() : ChatBubbleItem("src/data/ui/chat/ChatOtherItem", {}) {}
};

/// The player's own line on a channel tab.
class ChatSelfTextItemView final : public ChatBubbleItem {
public:
    ChatSelfTextItemView() : ChatBubbleItem("src/data/ui/chat/ChatSelfItem", {.own = true}) {}
};

/// The partner's line in a private talk.
class ChatSiliaoOtherItemView final : public ChatBubbleItem {
public:
    ChatSiliaoOtherItemView() : ChatBubbleItem("src/data/ui/chat/ChatSiliaoOtherItem", {.isPrivate = true}) {}
};

/// The player's own line in a private talk.
class ChatSiliaoSelfItemView final : public ChatBubbleItem {
public:
    ChatSiliaoSelfItemView()
        : ChatBubbleItem("src/data/ui/chat/ChatSiliaoSelfItem", {.own = true, .isPrivate = true}) {}
};

}  // namespace game
