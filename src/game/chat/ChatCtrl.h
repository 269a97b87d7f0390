// The one controller of chat. It keeps the lines that the server and the notices send in three queues and moves them
// into the chat window and the strip of the main screen at a steady pace, at most one of each queue a tick, so that a
// burst never costs a frame. It sends every request of the chat, runs the links that players tap in chat and in
// notices, and shows and hides the chat window for other features.
//
// The chat window reads the lines from `model()` and hears `ChatEvent`; once its layout is built it calls
// `setWindowBuilt`, from which show and hide requests are honoured.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/BaseCtrl.h"
#include "game/chat/ChatEvent.h"
#include "game/chat/ChatModel.h"

namespace proto {
struct U10202;
struct U10204;
struct U10211;
struct U16017;
}  // namespace proto

namespace game {

struct ItemInfo;

/// An item that the player put into the input: its bag cell, and the name that stands for it in the text.
struct ChatItemLink {
    int pos = 0;
    std::string name;
};

/// Whether a face may be used, and why not.
struct FaceLimit {
    bool locked = false;
    std::string text;
};

class ChatCtrl final : public BaseCtrl<ChatCtrl> {
public:
    /// Frames between two ticks of the drain at first, and from a minute after the window is built.
    static constexpr int kDrainFrames = 30;
    static constexpr int kFastDrainFrames = 10;
    static constexpr double kFastDrainAfterMs = 60000;
    /// Channel history is asked for only from this level on.
    static constexpr int kHistoryLevel = 50;

    const ChatModel& model() const { return _model; }

    // Requests. A line shows only when the server sends it back.
    void sendChatNormal(NoticeChannel channel, std::string msg);
    void sendPrivateMsg(const ChatPartner& partner, std::string msg);
    /// The items' names are cut out of the text; only those found in it are sent.
    void sendChatShowItem(NoticeChannel channel, std::string_view text, const std::vector<ChatItemLink>& items);
    void sendPrivateItemMsg(const ChatPartner& partner, std::string_view text, const std::vector<ChatItemLink>& items);
    /// Type 1 rolls the dice.
    void sendOtherMsg(NoticeChannel channel, int type);
    void sendPrivateOtherMsg(const ChatPartner& partner, int type);
    /// A channel's last lines with id 0, or the private talk with that partner.
    void getChatServerHis(NoticeChannel channel, Int64 id);
    /// Once the window is built: the drain speeds up a minute later, and from level 50 the world, guild and team
    /// histories are asked for, once.
    void requestChatServerHis();
    void startEnterFrame(int frames = kDrainFrames);
    /// Asks for an item that a line shows; the answer opens the item's tip.
    void getShowItemData(uint32_t serial);
    /// A place on a boss map, in pixels.
    void clickRolePos(Int64 mapId, int x, int y);
    void reportChatByData(const ChatMsgRecord* record);
    void reportChat(Int64 rid, const std::string& name, NoticeChannel channel, const std::string& msg, uint32_t stime);
    /// The tip of an item, shown only: a shown item's from the server, or a base item of a link.
    void recevieShowItem(const ItemInfo& item);

    bool isWarning(const ChatMsgRecord* record) const;
    /// Whether a private line gets through the stranger filter, as things stand now.
    bool getChatStatus(const ChatMsgRecord& record) const;
    FaceLimit faceIsLimit(std::string_view faceId) const;
    FaceLimit faceIsLimit(int faceId) const { return faceIsLimit(std::to_string(faceId)); }
    bool isClickSendFace(int faceId) const;

    /// Runs a tapped link of a chat line or a notice.
    void decodeChatUrl(std::string_view url);

    /// Shows (with a tab or a private partner, if given) or hides the chat window.
    void showOrHeightChat(const ChatShow& arg);
    void showOrHeightChat(bool show) { showOrHeightChat(ChatShow{.show = show}); }
    /// A tap on the strip, or the window's close control: shows the window when hidden, brings the strip back when
    /// shown.
    void viewManager();
    /// 1 while the strip shows, 2 while the window does.
    int viewOpenType() const { return _view_open_type; }

    /// The last barrage lines, oldest first.
    const ChatLines& getPaotaoCache() const { return _model.getPaotaoCache(); }

    /// The window has built its layout: the drain and the histories start, and show and hide requests count.
    void setWindowBuilt();
    bool isWindowBuilt() const { return _windowBuilt; }

    /// Sends a text on the window's current tab as if it were typed.
    void sendMsgByStr(const std::string& text);
    void showSetView();
    void openFaceView(std::function<void(int)> pick);
    void closeFaceView();
    void openSiliaoAddFriendView();
    /// Adds a partner's head to the private tab, if it has none, and selects it when `select` is set.
    void addSiliaoHead(const ChatPartner& partner, bool select, bool quiet = false);
    void deleteSiliaoHead(const ChatPartner& partner);

private:
    void init() override;
    void clean() override;

    void initView();
    void loadNextSheet();
    /// Opens the chat window, which stays built and hidden until it is asked to show.
    void openView();
    void openStrip();
    void enterFrame();
    void addMsgToSiliaoChat();
    void addMsgToBarrage();
    void addMsgToChannel();
    /// Hands a drained line to the strip; `channel` for private lines, which have none.
    void addMsgToMainList(const ChatMsgPtr& record, std::optional<NoticeChannel> channel = {});
    void speedUp() { startEnterFrame(kFastDrainFrames); }

    void recevieChatNormal(const proto::U10202& line);
    void receviePrivateMsg(const proto::U10204& line);
    void receivePrevateList(const proto::U10211& list);
    void onShownItem(const proto::U16017& item);
    void addChatMsgEvent(NoticeChannel channel, const std::string& msg);

    bool isBlacklisted(const ChatMsgRecord& record) const;
    static Int64 self();

    ChatModel _model;
    std::vector<std::string> _prevLoadList;
    bool _prevSpriteLoaded = false;
    bool _windowBuilt = false;
    int _view_open_type = 1;
    bool _serverHisStatus = false;
    sys::TimerId _chat_frame_id = 0;
};

}  // namespace game
