/*
 * Takes chat lines from network callbacks and notice events into the queues of `_model`, from
 * which a looping frame timer drains them into the tabs, the barrage and the strip. Two flags gate
 * this flow: `_prevSpriteLoaded` holds the drain until both sheets are in, and `_windowBuilt`
 * holds back requests to show or hide. `setWindowBuilt` starts the timer and asks for the
 * histories. Requests go out as protocol structs and leave the model untouched. Window and strip
 * are mostly reached through `ChatEvent`, and `_view_open_type` records which of the two shows.
 */
#include "game/chat/ChatCtrl.h"

#include "data/cfg/ChatData.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_160.h"
#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/bag/ItemRecord.h"
#include "game/base/NoticeEvent.h"
#include "game/chat/ChatFaceIconView.h"
#include "game/chat/ChatMainUIView.h"
#include "game/chat/ChatSetView.h"
#include "game/chat/ChatSiliaoHead.h"
#include "game/chat/ChatView.h"
#include "game/common/PlayerActions.h"
#include "game/friend/FriendCtrl.h"
#include "game/notice/NoticeCtrl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/livething/vo/ObjVo.h"
#include "game/sdk/KitEvent.h"
#include "game/sysSet/SysSetCtrl.h"
#include "game/tips/TipCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<ChatCtrl> kModule("chat");
/// With a role of the scene, whose plate shows who it is; one that has left the scene is not talked to.
const PlayerActionRegistration kChatWith(PlayerAction::ChatWith, [](Int64 rid) {
    const LivethingObj* role = LivethingCtl::instance->getObjByRid<LivethingObj>(rid);
    if (!role) return;
    const ObjVo& player = role->getVo();
    // Has no effect until the chat window is built, since `showOrHeightChat` drops earlier
    // requests.
    ChatCtrl::instance->showOrHeightChat(ChatShow::privateWith(
        {.rid = player.id, .name = player.name, .lev = player.role_lev, .icon = player.icon, .sex = player.role_sex}));
});

constexpr std::string_view kDrainToken = "chat_enter_frame";
/// Taken from the end: the portrait frames load first.
constexpr std::array kPrevLoadList{"res/newui/faceIcon.csprite", "res/newui/rolebg.csprite"};

uint8_t wireChannel(NoticeChannel channel) {
    // A channel travels as one byte, so the enum's values must stay within 0 to 255.
    return static_cast<uint8_t>(channel);
}

/// Cuts the items' names out of the text: what stands before the first is the message, and each item found carries
/// the words after it. An item whose name the player deleted is not sent, so that no words land on the wrong item.
std::pair<std::string, std::vector<proto::ShownItem>> cutItems(std::string_view text,
                                                               const std::vector<ChatItemLink>& items) {
    // One name found in the text: its byte offset and length, and the bag cell of the item it
    // stands for.
    struct Cut {
        size_t at = 0, length = 0;
        int pos = 0;
    };
    std::vector<Cut> cuts;
    // True if the range overlaps a cut already made; ranges that only touch do not count. With a
    // cut at 3 of length 4, a name of length 2 is taken at 6 (6 < 7 and 3 < 8) but free at 7.
    const auto taken = [&](size_t at, size_t length) {
        return std::ranges::any_of(cuts,
                                   [&](const Cut& cut) { return at < cut.at + cut.length && cut.at < at + length; });
    };
    for (const ChatItemLink& item : items) {
        // An empty name would be found at offset 0 and send an item that the text never mentions.
        if (item.name.empty()) continue;
        // A taken match moves the search on by one byte, so two items of the same name get
        // different places in the text. If the name stands there only once, the second item finds
        // no free place and is left out.
        for (size_t at = text.find(item.name); at != std::string_view::npos; at = text.find(item.name, at + 1)) {
            if (taken(at, item.name.size())) continue;
            cuts.push_back({at, item.name.size(), item.pos});
            break;
        }
    }
    // The cuts were made in the order of the items, but the slicing below needs text order, as
    // each piece ends where the next cut begins.
    std::ranges::sort(cuts, {}, &Cut::at);

    std::pair<std::string, std::vector<proto::ShownItem>> pieces;
    // Take "buy Sword or Axe now" with Axe in cell 7 and Sword in cell 2. The sorted cuts are at 4
    // (length 5) and 13 (length 3), so the message is "buy ", followed by cell 2 with " or " and
    // cell 7 with " now". Without cuts the whole text is the message.
    pieces.first = text.substr(0, cuts.empty() ? text.size() : cuts.front().at);
    for (size_t i = 0; i < cuts.size(); ++i) {
        const size_t from = cuts[i].at + cuts[i].length;
        const size_t to = i + 1 < cuts.size() ? cuts[i + 1].at : text.size();
        pieces.second.push_back({static_cast<uint16_t>(cuts[i].pos), std::string(text.substr(from, to - from))});
    }
    return pieces;
}

}  // namespace

void ChatCtrl::init() {
    listen(KitEvent::VOICE_CLIP_RECORDED, [this](const std::string& line) { sendMsgByStr(line); });
    listen(KitEvent::VOICE_REFUSED, [] { sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT, ChatShow{.show = false}); });
    _prevLoadList.assign(kPrevLoadList.begin(), kPrevLoadList.end());
    // No message id is passed: the parameter type of each handler picks the message it hears, so
    // changing that type changes the subscription.
    registerGameNetCallback(&ChatCtrl::recevieChatNormal);
    registerGameNetCallback(&ChatCtrl::receviePrivateMsg);
    registerGameNetCallback(&ChatCtrl::receivePrevateList);
    registerGameNetCallback(&ChatCtrl::onShownItem);
    listen(GameEvent::MAIN_UI_IS_OPEN, [this] { initView(); });
    listen(NoticeEvent::ADD_MSG_TO_CHAT, &ChatCtrl::addChatMsgEvent);
    listen(ChatEvent::SHOW_OR_HEAD_CHAT, [this](const ChatShow& arg) { showOrHeightChat(arg); });
    listen(ChatEvent::SEND_ON_CHANNEL, &ChatCtrl::sendChatNormal);
}

// With `_windowBuilt` down, show and hide requests are ignored again and the next `setWindowBuilt`
// counts as a first one. With `_serverHisStatus` down, that call can ask for the histories once
// more.
void ChatCtrl::clean() {
    _serverHisStatus = false;
    _prevSpriteLoaded = false;
    _windowBuilt = false;
}

// Start of chat: the two sheets, one after the other, then the window and the strip. Later openings of the main
// screen find the list empty.
void ChatCtrl::initView() {
    if (_prevLoadList.empty()) return;
    loadNextSheet();
}

// Pops its sheet before loading it, so the test in the callback sees only the sheets still to
// come. The list must not be empty on entry, because `back()` on an empty vector is undefined;
// both callers test for that.
void ChatCtrl::loadNextSheet() {
    const std::string path = std::move(_prevLoadList.back());
    _prevLoadList.pop_back();
    scope().loadAsset(path, [this](engine::Sheet*) {
        if (!_prevLoadList.empty()) return loadNextSheet();
        _prevSpriteLoaded = true;
        openView();
        openStrip();
    });
}

void ChatCtrl::openView() {
    view<ChatView>().open();
}

void ChatCtrl::openStrip() {
    view<ChatMainUIView>().open();
}

// A repeated call must do nothing: it would put the drain back to its slow pace and arm another
// speed-up timer.
void ChatCtrl::setWindowBuilt() {
    if (_windowBuilt) return;
    _windowBuilt = true;
    startEnterFrame();
    requestChatServerHis();
}

// Replaces the running timer instead of adding one, so that a single drain runs at a time;
// `speedUp` relies on this. Twelve lines waiting in one queue take 360 frames at the first pace
// and 120 at the fast one.
void ChatCtrl::startEnterFrame(int frames) {
    if (_chat_frame_id != 0) removeTimer(_chat_frame_id);
    _chat_frame_id = addFrame(frames, &ChatCtrl::enterFrame, {.loop = true, .token = kDrainToken});
}

void ChatCtrl::requestChatServerHis() {
    // Armed before the level test, so the drain also speeds up for a player below the history
    // level.
    addTimer(kFastDrainAfterMs, &ChatCtrl::speedUp);
    if (!MainRoleVo::instance || MainRoleVo::instance->role_lev < kHistoryLevel) return;
    // `exchange` raises the flag and returns its old value, so one call gets through and later
    // ones stop here. It must stay behind the level test: a call made too early then leaves the
    // flag down, and a later call can still ask.
    if (std::exchange(_serverHisStatus, true)) return;
    for (const NoticeChannel channel : {NoticeChannel::WORLD_CHAT, NoticeChannel::GUILD_CHAT, NoticeChannel::TEAM_CHAT})
        getChatServerHis(channel, {});
}

// One tick moves at most one line of each queue: private, barrage, then the rest.
void ChatCtrl::enterFrame() {
    // A tick before the sheets are loaded takes nothing from the queues; the lines wait for a
    // later one.
    if (!_prevSpriteLoaded) return;
    addMsgToSiliaoChat();
    addMsgToBarrage();
    addMsgToChannel();
}

// The two filters differ in reach. A line that fails `getChatStatus` is dropped altogether, while
// one from a blacklisted sender stays out of the talk but is still handed to the main list.
void ChatCtrl::addMsgToSiliaoChat() {
    const ChatMsgPtr record = _model.takePrivateMsg();
    if (!record) return;
    // Set before the record is handed on, because the model and the listeners get this same
    // record.
    record->isWarningMsg = isWarning(record.get());
    if (!getChatStatus(*record)) return;
    const bool own = record->rid == self();
    if (own || !isBlacklisted(*record)) {
        // A talk belongs to the other side, which for the player's own line is not the sender. The
        // model therefore gets the player's id as well and returns the partner for the event.
        const Int64 partner = _model.addToPrivate(record, self());
        sys::fire(ChatEvent::PRIVATE_MSG_ADDED, partner, record);
    }
    addMsgToMainList(record, NoticeChannel::PRI_CHAT);
}

void ChatCtrl::addMsgToBarrage() {
    // While the barrage is switched off its lines stay queued. The test for a waiting line has to
    // come first, since the next line dereferences what it takes.
    if (!_model.hasBarrageMsg() || !NoticeCtrl::instance->getBarrageSwitch()) return;
    NoticeCtrl::instance->addBarrageInfo(_model.takeBarrageMsg()->msg);
}

void ChatCtrl::addMsgToChannel() {
    const ChatMsgPtr record = _model.takeMsg();
    if (!record) return;
    record->isWarningMsg = isWarning(record.get());
    // The order of the conditions matters: `addToChannel` changes the model, so a blacklisted
    // sender must be ruled out before it runs. The event follows only if the model took the line;
    // the main list hears of it either way.
    if (!isBlacklisted(*record) && _model.addToChannel(record)) sys::fire(ChatEvent::CHANNEL_MSG_ADDED, record);
    addMsgToMainList(record);
}

void ChatCtrl::addMsgToMainList(const ChatMsgPtr& record, std::optional<NoticeChannel> channel) {
    // A private line learns its channel here, where the talk has already been told of it.
    if (!record->channel) record->channel = channel;
    sys::fire(ChatEvent::MAIN_LIST_MSG_ADDED, record);
}

void ChatCtrl::recevieChatNormal(const proto::U10202& line) {
    ChatMsgPtr record = ChatMsgRecord::of(line);
    // Barrage lines have a queue of their own, so a barrage that is switched off holds up no
    // channel line.
    if (record->channel == NoticeChannel::BARRAGE_NOTICE) return _model.pushBarrageMsg(record);
    _model.pushMsg(std::move(record));
}

void ChatCtrl::receviePrivateMsg(const proto::U10204& line) {
    _model.pushPrivateMsg(ChatMsgRecord::of(line));
}

void ChatCtrl::addChatMsgEvent(NoticeChannel channel, const std::string& msg) {
    // A notice joins the queue of the server's channel lines and shares their one line a tick.
    _model.pushMsg(ChatMsgRecord::notice(channel, msg));
}

// Only friends get a head; a stranger among them is passed over and the rest still count.
void ChatCtrl::receivePrevateList(const proto::U10211& list) {
    for (const auto& entry : list.list) {
        // Only the id is used from the server's entry; name, level and portrait come from the
        // friend record.
        const RelationRecord* role = FriendCtrl::instance->getFriendDataById(entry.id);
        if (!role) continue;
        sys::fire(
            ChatEvent::CREATE_SILIAO_HEAD,
            ChatPartner{.rid = role->rid, .name = role->name, .lev = role->lev, .icon = role->icon, .sex = role->sex});
    }
}

void ChatCtrl::sendChatNormal(NoticeChannel channel, std::string msg) {
    sendGameNetProto(proto::P10201{wireChannel(channel), std::move(msg)});
}

void ChatCtrl::sendPrivateMsg(const ChatPartner& partner, std::string msg) {
    sendGameNetProto(proto::P10203{.id = partner.rid, .name = partner.name, .msg = std::move(msg)});
}

void ChatCtrl::sendChatShowItem(NoticeChannel channel, std::string_view text, const std::vector<ChatItemLink>& items) {
    // If no name is found, the request still goes out, with the whole text as its message and an
    // empty item list.
    auto [msg, shown] = cutItems(text, items);
    sendGameNetProto(
        proto::P10205{.channel = wireChannel(channel), .msg = std::move(msg), .pos_list = std::move(shown)});
}

void ChatCtrl::sendPrivateItemMsg(const ChatPartner& partner, std::string_view text,
                                  const std::vector<ChatItemLink>& items) {
    auto [msg, shown] = cutItems(text, items);
    sendGameNetProto(
        proto::P10206{.id = partner.rid, .name = partner.name, .msg = std::move(msg), .pos_list = std::move(shown)});
}

void ChatCtrl::sendOtherMsg(NoticeChannel channel, int type) {
    sendGameNetProto(proto::P10207{.channel = wireChannel(channel), .type = static_cast<uint8_t>(type)});
}

void ChatCtrl::sendPrivateOtherMsg(const ChatPartner& partner, int type) {
    sendGameNetProto(proto::P10208{.id = partner.rid, .name = partner.name, .type = static_cast<uint8_t>(type)});
}

void ChatCtrl::getChatServerHis(NoticeChannel channel, Int64 id) {
    sendGameNetProto(proto::P10210{.channel = wireChannel(channel), .id = id});
}

void ChatCtrl::getShowItemData(uint32_t serial) {
    sendGameNetProto(proto::P16016{.sn = serial});
}

void ChatCtrl::clickRolePos(Int64 mapId, int x, int y) {
    // The coordinates become unsigned, so they must be 0 or more: -1 would go out as 4294967295.
    sendGameNetProto(proto::P12044{.map_id = mapId, .x = static_cast<uint32_t>(x), .y = static_cast<uint32_t>(y)});
}

void ChatCtrl::reportChatByData(const ChatMsgRecord* record) {
    // This test is also what allows `rid` to be dereferenced below.
    if (!record || !record->hasSender()) return;
    // A private line has no channel until `addMsgToMainList` gives it one, so a missing channel is
    // reported as private. A missing time goes out as 0.
    const NoticeChannel channel = record->channel.value_or(NoticeChannel::PRI_CHAT);
    reportChat(*record->rid, record->name, channel, record->msg, record->extValue("chat_time").value_or(0));
}

void ChatCtrl::reportChat(Int64 rid, const std::string& name, NoticeChannel channel, const std::string& msg,
                          uint32_t stime) {
    sendGameNetProto(
        proto::P10213{.rid = rid, .name = name, .channel = wireChannel(channel), .msg = msg, .stime = stime});
}

void ChatCtrl::onShownItem(const proto::U16017& shown) {
    ItemInfo item(shown.base_id, shown.quantity, shown.bind);
    item.id = shown.id;
    item.lev = shown.lev;
    item.exattr = shown.exattr;
    recevieShowItem(item);
}

void ChatCtrl::recevieShowItem(const ItemInfo& item) {
    if (!item.findRow()) return;
    ItemTipView* tip = TipCtrl::instance->getView(item);
    if (!tip) return;
    // The callback may run after the view has gone. The handle then tests false, where the raw
    // pointer would dangle.
    const engine::Handle<ItemTipView> shown(*tip);
    tip->open({.item = item, .openCallback = [shown] {
                   if (shown) shown->setPosition(engine::kDesignSize.center());
               }});
}

bool ChatCtrl::isWarning(const ChatMsgRecord* record) const {
    // The qualifier is needed: a plain `isWarning` would find this member first and hide the free
    // function. The same holds for `getChatStatus` below.
    return game::isWarning(record, self());
}

bool ChatCtrl::getChatStatus(const ChatMsgRecord& record) const {
    const StrangerRule rule{
        .strangersAllowed = SysSetCtrl::instance->getStrangerChatStatus(),
        .isFriend = [](Int64 rid) { return FriendCtrl::instance->getFriendDataById(rid) != nullptr; }};
    return game::getChatStatus(record, self(), rule);
}

FaceLimit ChatCtrl::faceIsLimit(std::string_view faceId) const {
    const auto id = engine::parseNumber<int>(faceId);
    const config::FaceRow* row = id ? config::ChatData.DATA1.find(*id) : nullptr;
    // Text that is not a number and an id without a row both count as locked, with no reason to
    // show.
    if (!row) return {.locked = true};
    const int vip = MainRoleVo::instance ? MainRoleVo::instance->vip_lev : 0;
    // With a VIP limit of 3, level 2 is locked and gets the row's text, while level 3 is free.
    // Without a main role the level counts as 0. Limits of other types lock nothing here.
    if (row->limit && row->limit->type == static_cast<int>(config::FACE_LIMIT_TYPE::VIP) && vip < row->limit->value)
        return {true, row->limit_desc};
    return {};
}

bool ChatCtrl::isClickSendFace(int faceId) const {
    const config::FaceRow* row = config::ChatData.DATA1.find(faceId);
    return row && row->c_send == 1;
}

void ChatCtrl::showOrHeightChat(const ChatShow& arg) {
    // An early request is dropped, not kept until the window is built.
    if (!_windowBuilt) return;
    if (arg.show) {
        sys::fire(ChatEvent::SHOW_CHAT_PANEL, arg);
        view<ChatMainUIView>().showChatOnly();
        _view_open_type = 2;
    } else {
        sys::fire(ChatEvent::HIDE_CHAT_PANEL);
        view<ChatMainUIView>().hideChat();
        _view_open_type = 1;
    }
}

// Turns the state round, but moves one side only: showing fires the panel event, and hiding calls
// the strip without `HIDE_CHAT_PANEL`. A caller that needs both sides told uses
// `showOrHeightChat`.
void ChatCtrl::viewManager() {
    if (!_windowBuilt) return;
    if (_view_open_type == 1) {
        sys::fire(ChatEvent::SHOW_CHAT_PANEL, ChatShow{.show = true});
        _view_open_type = 2;
    } else {
        view<ChatMainUIView>().hideChat();
        _view_open_type = 1;
    }
}

bool ChatCtrl::isBlacklisted(const ChatMsgRecord& record) const {
    // `hasSender` must come first, as it guards the dereference of `rid`; a line without a sender
    // is never blacklisted.
    return record.hasSender() && FriendCtrl::instance->getModule().isBlackRelation(*record.rid);
}

Int64 ChatCtrl::self() {
    // Gives 0 while there is no main role, so callers need not test for one.
    return MainRoleVo::instance ? MainRoleVo::instance->id : Int64{};
}

void ChatCtrl::sendMsgByStr(const std::string& text) {
    // If there is no shown window, the text is dropped; a recorded voice clip takes this way too.
    if (ChatView* window = shown<ChatView>()) window->sendMsgByStr(text);
}

void ChatCtrl::showSetView() {
    view<ChatSetView>().open();
}

void ChatCtrl::openFaceView(std::function<void(int)> pick) {
    // The picker calls `pick` with the id of the face and stays open afterwards, so closing it is
    // up to the caller or the player.
    view<ChatFaceIconView>().open({.callback = std::move(pick)});
}

void ChatCtrl::closeFaceView() {
    view<ChatFaceIconView>().close();
}

void ChatCtrl::openSiliaoAddFriendView() {
    view<ChatSiliaoFriendAddView>().open();
}

void ChatCtrl::addSiliaoHead(const ChatPartner& partner, bool select, bool quiet) {
    // No list of heads is kept here; adding and deleting are only passed on as events.
    sys::fire(ChatEvent::ADD_SILIAO_HEAD, partner, select, quiet);
}

void ChatCtrl::deleteSiliaoHead(const ChatPartner& partner) {
    sys::fire(ChatEvent::DELETE_SILIAO_HEAD, partner);
}

}  // namespace game
