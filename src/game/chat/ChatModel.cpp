/*
 * Turns server lines and notices into records and stores them between arrival and display. Records
 * wait in queues, leave from the front through take, and are then filed by addToChannel under a
 * tab or by addToPrivate under a talk partner. The containers share the records through pointers,
 * so one barrage record can sit in its queue and in the log at once. isWarning and getChatStatus
 * only judge a record; acting on the answer is up to the caller.
 */
#include "game/chat/ChatModel.h"

#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/proto/proto_102.h"

namespace game {
namespace {

using enum NoticeChannel;

// Indexed by the value of ChatTab, as is kTabChannels below, so both must follow the order of the
// enum: shijie is 1 and finds "shijie" and WORLD_CHAT. A new tab needs an entry in each, and a new
// kChatTabCount.
constexpr std::array<std::string_view, kChatTabCount> kTabNames{"xitong",  "shijie", "fujing",
                                                                "bangpai", "duiwu",  "siliao"};
constexpr std::array kTabChannels{SYS_CHAT, WORLD_CHAT, MAP_CHAT, GUILD_CHAT, TEAM_CHAT, PRI_CHAT};

/// A line that invites the reader somewhere.
constexpr uint32_t kBanInvite = 1;

template <class Ext>
std::vector<ChatMsgRecord::Ext> extOf(const std::vector<Ext>& ext) {
    std::vector<ChatMsgRecord::Ext> entries;
    entries.reserve(ext.size());
    for (const Ext& entry : ext) entries.push_back({entry.type, entry.value});
    return entries;
}

/// What a channel line and a private line both say of their sender.
template <class Line>
void copySender(ChatMsgRecord& record, const Line& line) {
    record.msg = line.msg;
    record.rid = line.rid;
    record.name = line.name;
    record.sex = line.sex;
    record.vip = line.vip;
    record.icon = line.icon;
    record.lev = line.lev;
    record.g_name = line.g_name;
    record.fc = line.fc;
    record.label = line.label;
    record.title = line.title;
    record.ext = extOf(line.ext);
}

}  // namespace

ChatMsgPtr ChatMsgRecord::of(const proto::U10202& line) {
    auto record = std::make_shared<ChatMsgRecord>();
    // The number is cast unchecked; one that the enum doesn't name ends in the default of tabOf
    // and gets no tab.
    record->channel = static_cast<NoticeChannel>(line.channel);
    copySender(*record, line);
    record->g_job = line.g_job;
    return record;
}

// Sets the private flag and the receiver instead of a channel. addToPrivate needs to_rid to file
// the player's own lines.
ChatMsgPtr ChatMsgRecord::of(const proto::U10204& line) {
    auto record = std::make_shared<ChatMsgRecord>();
    record->isPrivate = true;
    record->to_rid = line.to_rid;
    record->to_name = line.to_name;
    copySender(*record, line);
    return record;
}

ChatMsgPtr ChatMsgRecord::notice(NoticeChannel channel, std::string msg) {
    auto record = std::make_shared<ChatMsgRecord>();
    record->channel = channel;
    record->msg = std::move(msg);
    return record;
}

// Gives nothing when the label isn't in the attribute table or the record has no entry of that
// type. If the type occurs twice, the last value wins.
std::optional<uint32_t> ChatMsgRecord::extValue(std::string_view label) const {
    const auto* key = config::AttrData.mapping.find(std::string(label));
    if (!key) return std::nullopt;
    std::optional<uint32_t> value;
    for (const Ext& entry : ext) {
        if (entry.type == static_cast<uint32_t>(key->number)) value = entry.value;
    }
    return value;
}

std::string_view tabName(ChatTab tab) {
    return kTabNames.at(static_cast<size_t>(tab));
}

std::optional<ChatTab> tabByName(std::string_view name) {
    // The match is exact, and the position found is the tab's value, which again relies on the
    // order of the names.
    const auto found = std::ranges::find(kTabNames, name);
    if (found == kTabNames.end()) return std::nullopt;
    return static_cast<ChatTab>(found - kTabNames.begin());
}

// Three system channels share one tab, so channelOf does not undo this: SYS_NOTICE gives xitong,
// which gives back SYS_CHAT.
std::optional<ChatTab> tabOf(NoticeChannel channel) {
    switch (channel) {
        case SYS_CHAT:
        case SYS_PROMPT:
        case SYS_NOTICE: return ChatTab::xitong;
        case WORLD_CHAT: return ChatTab::shijie;
        case MAP_CHAT: return ChatTab::fujing;
        case GUILD_CHAT: return ChatTab::bangpai;
        case TEAM_CHAT: return ChatTab::duiwu;
        case PRI_CHAT: return ChatTab::siliao;
        default: return std::nullopt;
    }
}

NoticeChannel channelOf(ChatTab tab) {
    return kTabChannels.at(static_cast<size_t>(tab));
}

void ChatModel::pushBarrageMsg(const ChatMsgPtr& record) {
    // The log and the waiting queue are capped separately, and taking a line for display leaves
    // the log as it is. The eleventh line pushes the first out of the log while it may still wait
    // in the queue.
    if (_pantaoMsgCacheArr.size() == kBarrageLogCap) _pantaoMsgCacheArr.pop_front();
    _pantaoMsgCacheArr.push_back(record);
    if (_barrageMsgCacheArr.size() == kMaxWaitingBarrage) _barrageMsgCacheArr.pop_front();
    _barrageMsgCacheArr.push_back(record);
}

ChatMsgPtr ChatModel::take(ChatLines& queue) {
    if (queue.empty()) return nullptr;
    // The pointer is moved out before pop_front destroys its slot.
    ChatMsgPtr first = std::move(queue.front());
    queue.pop_front();
    return first;
}

void ChatModel::append(ChatLines& lines, const ChatMsgPtr& record) {
    // Testing for equality is enough because lines grow by one at a time and only here; the 32nd
    // line pushes out the first.
    if (lines.size() == kListCap) lines.pop_front();
    lines.push_back(record);
}

std::optional<ChatTab> ChatModel::addToChannel(const ChatMsgPtr& record) {
    const auto tab = record->channel ? tabOf(*record->channel) : std::nullopt;
    // Private lines are kept by partner, so a record on the private channel is turned away here
    // and the list of siliao stays empty.
    if (!tab || *tab == ChatTab::siliao) return std::nullopt;
    append(_lists.at(static_cast<size_t>(*tab)), record);
    return tab;
}

Int64 ChatModel::addToPrivate(const ChatMsgPtr& record, Int64 self) {
    const Int64 sender = record->rid.value_or(Int64{});
    // Both directions land in one talk: for player 7, a line from 7 to 9 and one from 9 to 7 are
    // both filed under 9. A record without a sender counts as sent by the default id.
    const Int64 partner = sender == self ? record->to_rid : sender;
    // The talk is created by its first line.
    append(_siliaoCacheArr[partner], record);
    return partner;
}

const ChatLines* ChatModel::privateList(Int64 partner) const {
    // Uses find so that asking creates no empty talk. The pointer leads into the map, so its
    // contents change as lines are added, but new talks don't invalidate it.
    const auto found = _siliaoCacheArr.find(partner);
    return found == _siliaoCacheArr.end() ? nullptr : &found->second;
}

bool isWarning(const ChatMsgRecord* record, Int64 self) {
    // The order matters: the record may be null, and rid is read only after hasSender. The
    // player's own lines are not covered.
    if (!record || !record->hasSender() || *record->rid == self) return false;
    const auto* key = config::AttrData.mapping.find("ban_invite");
    if (!key) return false;
    // One matching entry is enough, even if a later one of the same type has another value.
    return std::ranges::any_of(record->ext, [&](const ChatMsgRecord::Ext& entry) {
        return entry.type == static_cast<uint32_t>(key->number) && entry.value == kBanInvite;
    });
}

bool getChatStatus(const ChatMsgRecord& record, Int64 self, const StrangerRule& rule) {
    if (rule.strangersAllowed) return true;
    const Int64 sender = record.rid.value_or(Int64{});
    if (record.hasSender() && sender == self) return true;
    // With strangers refused, a line without a sender is dropped. An unset isFriend counts as
    // having no friends; calling the empty function would throw.
    return record.hasSender() && rule.isFriend && rule.isFriend(sender);
}

}  // namespace game
