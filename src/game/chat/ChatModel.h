// What the chat holds between the server and the screens: the three queues that the drain empties at its own pace,
// the last barrage lines, the lines of each tab of the chat window and each private talk, and the two rules that the
// drain applies to a line (the warning cover and the stranger filter).
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "game/chat/ChatMsgRecord.h"

namespace game {

/// The tabs of the chat window, in their order.
enum class ChatTab { xitong, shijie, fujing, bangpai, duiwu, siliao };
inline constexpr size_t kChatTabCount = 6;

/// "xitong", "shijie" and so on: the names by which the window and other features select a tab.
std::string_view tabName(ChatTab tab);
std::optional<ChatTab> tabByName(std::string_view name);
/// The tab whose list shows a line of the channel; none for the barrage and the notice styles.
std::optional<ChatTab> tabOf(NoticeChannel channel);
/// The channel that a tab sends on; the system tab has no input.
NoticeChannel channelOf(ChatTab tab);

using ChatLines = std::deque<ChatMsgPtr>;

class ChatModel {
public:
    /// A tab's list and a private talk keep this many lines, the newest last.
    static constexpr size_t kListCap = 31;
    /// The barrage lines that the peach-garden log shows.
    static constexpr size_t kBarrageLogCap = 10;
    /// Barrage lines wait for as long as the barrage is switched off; beyond this the oldest go.
    static constexpr size_t kMaxWaitingBarrage = 256;

    void pushMsg(ChatMsgPtr record) { _msgCacheArr.push_back(std::move(record)); }
    void pushPrivateMsg(ChatMsgPtr record) { _privateMsgCacheArr.push_back(std::move(record)); }
    /// Also into the barrage log.
    void pushBarrageMsg(const ChatMsgPtr& record);

    /// The first record of a queue, taken off it; null when it is empty.
    ChatMsgPtr takeMsg() { return take(_msgCacheArr); }
    ChatMsgPtr takePrivateMsg() { return take(_privateMsgCacheArr); }
    ChatMsgPtr takeBarrageMsg() { return take(_barrageMsgCacheArr); }
    bool hasBarrageMsg() const { return !_barrageMsgCacheArr.empty(); }
    size_t waiting() const { return _msgCacheArr.size() + _privateMsgCacheArr.size() + _barrageMsgCacheArr.size(); }

    /// The last barrage lines, oldest first.
    const ChatLines& getPaotaoCache() const { return _pantaoMsgCacheArr; }

    /// Appends a drained channel line to its tab's list; gives the tab, or none for a channel without one.
    std::optional<ChatTab> addToChannel(const ChatMsgPtr& record);
    const ChatLines& channelList(ChatTab tab) const { return _lists.at(static_cast<size_t>(tab)); }

    /// Appends a drained private line to its talk: with the receiver for the player's own lines, else with the
    /// sender. Gives the partner's id.
    Int64 addToPrivate(const ChatMsgPtr& record, Int64 self);
    /// The talk with a partner, oldest first; null before its first line.
    const ChatLines* privateList(Int64 partner) const;

private:
    static ChatMsgPtr take(ChatLines& queue);
    static void append(ChatLines& lines, const ChatMsgPtr& record);

    ChatLines _msgCacheArr;         ///< Channel lines but the barrage's, and notice lines.
    ChatLines _privateMsgCacheArr;  ///< Private lines.
    ChatLines _barrageMsgCacheArr;
    ChatLines _pantaoMsgCacheArr;
    std::array<ChatLines, kChatTabCount> _lists;
    std::unordered_map<Int64, ChatLines> _siliaoCacheArr;  ///< By partner.
};

/// Whether the line shows under a warning cover: another player's line that the server marks as one that invites.
bool isWarning(const ChatMsgRecord* record, Int64 self);

/// Whether a private line gets through: strangers' lines only while the player accepts them; the player's own and
/// friends' always.
struct StrangerRule {
    bool strangersAllowed = true;
    std::function<bool(Int64)> isFriend;
};
bool getChatStatus(const ChatMsgRecord& record, Int64 self, const StrangerRule& rule);

}  // namespace game
