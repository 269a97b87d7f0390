// One chat line as the chat screens pass it around: a channel line or a private line as the server sent it, or a
// notice line without a sender. Records are shared, so that the queue, the window's lists, the private talks and the
// strip hold one object, and a mark that one of them makes is seen by all.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fields/Int64.h"
#include "game/base/NoticeChannel.h"
#include "game/notice/ChatShow.h"

namespace proto {
struct U10202;
struct U10204;
}  // namespace proto

namespace game {

struct ChatMsgRecord;
using ChatMsgPtr = std::shared_ptr<ChatMsgRecord>;

struct ChatMsgRecord {
    /// An attribute that the server adds to a line; the type is the number of a key of the attribute mapping.
    struct Ext {
        uint32_t type = 0;
        uint32_t value = 0;
    };

    static ChatMsgPtr of(const proto::U10202& line);
    static ChatMsgPtr of(const proto::U10204& line);
    static ChatMsgPtr notice(NoticeChannel channel, std::string msg);

    /// Whether a player wrote it; notice lines and system lines have no sender.
    bool hasSender() const { return rid.has_value(); }
    /// The value of the last entry of `ext` under that attribute label, if any.
    std::optional<uint32_t> extValue(std::string_view label) const;

    /// Private lines have none until the strip writes `PRI_CHAT` into them.
    std::optional<NoticeChannel> channel;
    std::string msg;  ///< In the notice format, undecoded.
    std::optional<Int64> rid;
    std::string name;
    int sex = 0, vip = 0, icon = 0, lev = 0;
    std::string g_name;
    int g_job = 0;
    int64_t fc = 0;
    int label = 0;
    int64_t title = 0;
    std::vector<Ext> ext;

    bool isPrivate = false;
    Int64 to_rid;  ///< Of a private line: the receiver.
    std::string to_name;

    /// Set when it leaves the queue: it shows under a warning cover.
    bool isWarningMsg = false;
    /// What a tap on the sender's head does; the chat window sets it for others' lines.
    std::function<void(const ChatMsgRecord&)> callback;
};

}  // namespace game
