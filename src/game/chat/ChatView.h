// The chat window: six tabs down its side (system, world, nearby, guild, team, private), a list of bubbles for each of
// the first five, the private tab's partner heads and its one open talk, and the input bar with its "+" menu. The chat
// controller opens it once, hidden, when the main screen first shows; from then on it only slides in and out, and it
// hears the lines that the controller drains into the model.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatSiliaoHead.h"
#include "util/tools/SlidingPanel.h"

namespace engine {
class ScrollView;
class TextField;
}  // namespace engine

namespace game {

class ChatBubbleItem;

class ChatView final : public BaseView {
public:
    /// A list keeps at most this many bubbles; the oldest goes first.
    static constexpr size_t kMaxBubbles = 31;
    /// At most this many characters may be typed.
    static constexpr size_t kMaxInput = 30;

    void init() override;

    bool isInit() const { return _isInit; }
    /// The window stays open, on its own layer, while it is out; it is before the player only while it is in.
    bool isShownAsWindow() const override { return _isInit && _slide.isIn(); }
    ChatTab getTag() const { return _tag; }
    NoticeChannel getCurChannel() const { return channelOf(_tag); }
    const std::optional<ChatPartner>& getCurSiliaoData() const { return _curSiliaoData; }
    const std::vector<SiliaoHead>& getSiliaoHeads() const { return _siliaoRoleHeadArr; }

    // Showing and hiding; requests before the window is built are ignored.
    void showChatPanel();
    void hideChat();
    void hideChatOnly();
    void selectedTag(ChatTab tab);
    void moveView(float keyboardHeight);

    // Lines, one a drain tick.
    void addMsgToChannel(const ChatMsgPtr& msg);
    void addMsgToSiliaoChat(Int64 partner, const ChatMsgPtr& msg);

    // Sending (the input bar and the menu).
    void sendMsgByStr(const std::string& text, bool typed = false);
    bool checkTalkAble();

    // The private tab's partners.
    /// Where the partner with this role id stands among the heads, if it has one.
    std::optional<size_t> getSiliaoHead(Int64 rid) const;
    void addSiliaoHead(const ChatPartner& partner, bool select, bool silent);
    void createSiliaoHead(const ChatPartner& partner);
    void deleteSiliaoHead(const ChatPartner& partner);
    void itemSelect(const ChatPartner& partner);
    void setSiLiaoTabRedPoint(bool force = false);

private:
    struct BubbleList {
        std::string widget;
        std::deque<engine::Handle<ChatBubbleItem>> bubbles;
    };
    /// Where a bubble list stood before a line was added.
    struct ListPlace {
        float y = 0;
        bool atNewest = true;
        bool held = false;  ///< A finger is on it, or it still runs from a fling.
    };

    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onShowRequest(const ChatShow& request);
    void tagTouch(engine::Widget& sender, engine::TouchPhase phase);
    void changeTab();
    void setBtnEnabled(bool enabled);
    void setPlaceholder(int textId);
    void checkGuildStatus();
    void checkTeamStatus();
    engine::Node& currentWidget() const;

    void addMsgToList(BubbleList& list, const ChatMsgPtr& msg);
    /// Brings the line just added into view, unless the player holds the list or reads further up.
    static ListPlace placeOf(const engine::ScrollView& list);
    void showNewest(engine::ScrollView& list, const ListPlace& before, float risen);
    void releaseHeldLists();
    void updateSiliaoChatListView();
    void showSiliaoContentList(const ChatMsgPtr& msg);
    void showRoleInfo(const ChatMsgRecord& msg);

    void sendMsg();
    void sendProp();
    void onItemPicked(const std::string& typedBefore, int pos, const std::string& name);
    void sendNowPos();
    void sendDice();
    void sendRedBag();
    void openChatSet();
    void openFacePanel();
    void setFaceMsg(int faceId);
    void OpenGM();
    void showMenu();
    void hideMenu();
    void inputEvent(engine::Widget& sender, engine::WidgetEvent event);

    void redrawHeads();
    void backAddFreindClick();
    void removeOnClick();

    engine::TextField& input() const;

    bool _isInit = false;
    ChatTab _tag = ChatTab::shijie;
    std::array<BubbleList, 5> _lists;
    std::deque<engine::Handle<ChatBubbleItem>> _siliaoBubbles;
    /// The lists that were held at their newest line while lines came, by widget name.
    std::set<std::string> _heldLists;
    std::vector<SiliaoHead> _siliaoRoleHeadArr;
    util::ListView<ChatAddSiliaoItemView> _heads;
    std::optional<ChatPartner> _curSiliaoData;
    std::set<Int64> _isFirstSiliao;
    std::vector<ChatItemLink> _showItemList;
    int64_t _chatCdTime = 0;
    engine::Vec2 _restPosition;
    util::SlidingPanel _slide;
};

}  // namespace game
