/*
 * Runs the chat window: it slides the panel in and out, switches tabs, and turns incoming records
 * into bubbles. The window is built once in openViewCallBack, and _isInit keeps the show, hide and
 * status methods from touching widgets before that or after closing. Channel lines go from
 * addMsgToChannel to their tab's list, private ones from addMsgToSiliaoChat to the open talk or to
 * an unread mark on a head. Both kinds of list stack bubbles upwards from the newest at the
 * bottom, and share placeOf and showNewest to decide whether the view follows a new line.
 */
#include "game/chat/ChatView.h"

#include <algorithm>

#include "data/cfg/ChatData.h"
#include "data/cfg/Lang.h"
#include "engine/action/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "game/GameEvent.h"
#include "game/TaskEvent.h"
#include "game/base/Notices.h"
#include "game/chat/ChatBubble.h"
#include "game/chat/ChatFaceIconView.h"
#include "game/chat/ChatInputRules.h"
#include "game/chat/ChatSetView.h"
#include "game/chat/ChatWindowTexts.h"
#include "game/friend/FriendCtrl.h"
#include "game/guild/GuildCtrl.h"
#include "game/main/MainTexts.h"
#include "game/notice/NoticeTexts.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/team/TeamCtrl.h"
#include "sys/Globals.h"
#include "sys/Time.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

using config::lang;
namespace Texts = ChatWindowTexts;

constexpr float kListHeight = 615;
constexpr float kBubbleGap = 10;
/// How often a list that new lines came to while it was held looks whether it has been let go.
constexpr double kHeldListCheckMs = 100;
constexpr float kListPadding = 20;
constexpr float kHeadGap = 5;
constexpr double kKeyboardSeconds = 0.25;

/// The tabs that have a list of their own, and their widgets.
constexpr std::array<std::string_view, 5> kListWidgets = {"xitongList", "shijieList", "fujinList", "bangpaiList",
                                                          "duiwuList"};

int channelNameText(ChatTab tab) {
    switch (tab) {
        case ChatTab::xitong: return Texts::kSystemChannel;
        case ChatTab::shijie: return Texts::kWorldChannel;
        case ChatTab::fujing: return Texts::kNearbyChannel;
        case ChatTab::bangpai: return Texts::kGuildChannel;
        case ChatTab::duiwu: return Texts::kTeamChannel;
        case ChatTab::siliao: return Texts::kPrivateChannel;
    }
    return Texts::kWorldChannel;
}

bool inGuild() {
    return !MainRoleVo::instance->guild_id.isZero();
}
bool inTeam() {
    return MainRoleVo::instance->team_id != 0;
}
Int64 self() {
    return MainRoleVo::instance->id;
}

// A list counts as held while the touch dispatcher reports it busy and also while it still scrolls
// by itself, since a jump would cut either short.
bool isChatListHeld(const engine::ScrollView& list) {
    return engine::TouchDispatcher::instance->isBusy(list) || list.isAutoScrolling();
}

}  // namespace

void ChatView::init() {
    _uiPath = "src/data/ui/chat/ChatUI";
    setLayer(sys::Layer::CHAT);
    setNeedPlaySoundEffect(false);
    on("hideChat", &ChatView::hideChat);
    on("showChatPanel", &ChatView::showChatPanel);
    on("tagTouch", &ChatView::tagTouch);
    on("showGuild", [this] {
        GuildCtrl::instance->openView();
        hideChat();
    });
    on("showTeam", [this] {
        TeamCtrl::instance->showMyTeamView(TeamCtrl::kNearTeamsTab);
        hideChat();
    });
    on("addFriendClick", [] { ChatCtrl::instance->openSiliaoAddFriendView(); });
    on("backAddFreindClick", &ChatView::backAddFreindClick);
    on("removeOnClick", &ChatView::removeOnClick);
    on("OpenGM", &ChatView::OpenGM);
    on("showMenu", &ChatView::showMenu);
    on("hideMenu", &ChatView::hideMenu);
    // The voice button stays disabled, so its panel never opens.
    ignore("showTalk");
    ignore("startTalk");
    on("openFacePanel", &ChatView::openFacePanel);
    on("sendMsg", &ChatView::sendMsg);
    on("sendProp", &ChatView::sendProp);
    on("sendDice", &ChatView::sendDice);
    on("sendRedBag", &ChatView::sendRedBag);
    on("openChatSet", &ChatView::openChatSet);
    on("sendNowPos", &ChatView::sendNowPos);
    on("inputEvent", &ChatView::inputEvent);
}

engine::TextField& ChatView::input() const {
    return get<engine::TextField>("InputText");
}

// Built once, hidden; from here on it only slides.
void ChatView::openViewCallBack() {
    // addMsgToList finds its scroll view by this name, so the names must be in place before the
    // listeners below can deliver a line.
    for (size_t i = 0; i < kListWidgets.size(); ++i) _lists[i].widget = kListWidgets[i];
    setVisible("ShowChatBtn", false);
    for (const char* dot : {"bpWarIcon", "dwWarIcon", "slWarIcon"}) setVisible(dot, false);
    setVisible("GMBtn", globals.DEBUG);
    for (const std::string_view list : kListWidgets) setVisible(list, false);
    setVisible("siliao_mc", false);
    setVisible("add_siliao_mc", false);
    _heads.createView(get<engine::ListView>("siliaoList_2"), {.interval = kHeadGap});
    redrawHeads();
    setVisible("talkNode", false);
    setVisible("OtherMenuFrame", false);
    setVisible("ChatBlock", false);

    engine::Node& panel = node("LeftMainPanel");
    // Taken before placeOut moves the panel away, since this is the place that the slide returns
    // to.
    _restPosition = panel.getPosition();
    _slide.attach(panel, {.seconds = 0.2,
                          .shownAt = _restPosition,
                          .hiddenAt = engine::Vec2{0, 0},
                          .hideAtRest = true,
                          .onRest = [this](bool in) { setVisible("ChatBlock", in); }});
    _slide.placeOut();
    selectedTag(ChatTab::shijie);

    listen(ChatEvent::CHANNEL_MSG_ADDED, &ChatView::addMsgToChannel);
    listen(ChatEvent::PRIVATE_MSG_ADDED, &ChatView::addMsgToSiliaoChat);
    listen(ChatEvent::SHOW_CHAT_PANEL, &ChatView::onShowRequest);
    listen(ChatEvent::HIDE_CHAT_PANEL, &ChatView::hideChatOnly);
    listen(ChatEvent::CREATE_SILIAO_HEAD, &ChatView::createSiliaoHead);
    listen(ChatEvent::ADD_SILIAO_HEAD, &ChatView::addSiliaoHead);
    listen(ChatEvent::DELETE_SILIAO_HEAD, &ChatView::deleteSiliaoHead);
    listen(GameEvent::IOS_KEYBOARD_SHOW, &ChatView::moveView);
    listen(RoleInfoEvent::changeOf(&Attributes::guild_id), [this] { checkGuildStatus(); });
    listen(RoleInfoEvent::changeOf(&Attributes::team_id), [this] { checkTeamStatus(); });
    // Set once the widgets, the slide and the listeners are ready. ChatCtrl is told last, so that
    // whatever it does in reply finds a window that accepts requests.
    _isInit = true;
    ChatCtrl::instance->setWindowBuilt();
}

// Forgets the bubbles and the held lists of the window that goes away. With the flag cleared, late
// show, hide and status calls return at once.
void ChatView::closeViewCallBack() {
    _isInit = false;
    _heldLists.clear();
    for (BubbleList& list : _lists) list.bubbles.clear();
    _siliaoBubbles.clear();
}

void ChatView::onShowRequest(const ChatShow& request) {
    if (!_isInit) return;
    showChatPanel();
    if (request.channel) {
        if (const std::optional<ChatTab> tab = tabOf(*request.channel)) selectedTag(*tab);
        if (request.channel == NoticeChannel::PRI_CHAT && request.partner) addSiliaoHead(*request.partner, true, false);
    }
}

void ChatView::showChatPanel() {
    if (!_isInit) return;
    _slide.slideIn();
    setVisible("ChatBlock", true);
    // Shown first because the two checks below may hide it again, when the guild or team tab is
    // selected and the player has no guild or team.
    setVisible("chatBtnNode", true);
    checkGuildStatus();
    checkTeamStatus();
}

void ChatView::hideChat() {
    // A window already on its way out is not closed again, which would bring it back.
    if (!_isInit || !_slide.isIn()) return;
    ChatCtrl::instance->viewManager();
    // This takes the blocker away, so it has to run before the line that puts it back for the
    // slide; onRest removes it once the panel has come to rest outside.
    hideChatOnly();
    // The player closed it: the blocker outlasts the slide out, so that a tap after the one that closed the window, on
    // the close button that is sliding away or beside it, does not reach the world under the window.
    setVisible("ChatBlock", !_slide.isIn());
    sys::fire(TaskEvent::TASK_MAIN_PANEL_SHOW);
}

void ChatView::hideChatOnly() {
    if (!_isInit) return;
    _slide.slideOut();
    setVisible("ChatBlock", false);
    setVisible("OtherMenuFrame", false);
}

void ChatView::tagTouch(engine::Widget& sender, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::BEGAN) return;
    // The part before "Tag" is the tab's name, matching the way selectedTag builds these widget
    // names. A name without "Tag" is tried whole, and an unknown one changes nothing.
    const std::string_view name = sender.getName();
    if (const std::optional<ChatTab> tab = tabByName(name.substr(0, name.find("Tag")))) selectedTag(*tab);
}

void ChatView::selectedTag(ChatTab tab) {
    for (size_t i = 0; i < kChatTabCount; ++i) {
        const std::string name(tabName(static_cast<ChatTab>(i)));
        const bool selected = static_cast<ChatTab>(i) == tab;
        setVisible(name + "Tag_n", !selected);
        setVisible(name + "Tag_s", selected);
    }
    // Must come before _tag changes, because currentWidget looks up the page of the tab that _tag
    // still names; the other way round, the old page would stay visible under the new one.
    currentWidget().setVisible(false);
    _tag = tab;
    changeTab();
}

// The list names are indexed by the tab's number, so their order must follow the enumerators. The
// private tab has no entry there and has two pages instead: the talk when a partner is chosen,
// otherwise the page for adding one.
engine::Node& ChatView::currentWidget() const {
    if (_tag != ChatTab::siliao) return node(kListWidgets[static_cast<size_t>(_tag)]);
    return node(_curSiliaoData ? "siliao_mc" : "add_siliao_mc");
}

void ChatView::setPlaceholder(int textId) {
    input().setPlaceHolder(lang[textId]);
}

void ChatView::setBtnEnabled(bool enabled) {
    for (const char* control : {"SendMsgBtn", "FaceIconBtn", "ShowMenuBtn"}) button(control).setEnabled(enabled);
    input().setEnabled(enabled);
}

// Puts the shared controls back to their usual state first, so that no tab has to undo what the
// previous one did, and then applies the selected tab's exceptions. Guild and team return early
// for a player outside them: their list, hidden by selectedTag, stays hidden, and guildListBtn or
// teamListBtn shows instead.
void ChatView::changeTab() {
    setBtnEnabled(true);
    button("LocalPosBtn").setEnabled(true);
    button("MacBtn").setEnabled(false);
    setPlaceholder(MainTexts::kPlaceholder);
    setVisible("siliao_mc", false);
    setVisible("add_siliao_mc", false);
    setVisible("chatBtnNode", true);
    switch (_tag) {
        case ChatTab::xitong:
            setBtnEnabled(false);
            button("LocalPosBtn").setEnabled(false);
            setPlaceholder(Texts::kNoInputOnSystem);
            break;
        case ChatTab::bangpai:
            setVisible("bpWarIcon", false);
            setVisible("guildListBtn", !inGuild());
            if (!inGuild()) {
                setVisible("chatBtnNode", false);
                return;
            }
            break;
        case ChatTab::duiwu:
            setVisible("dwWarIcon", false);
            setVisible("teamListBtn", !inTeam());
            if (!inTeam()) {
                setVisible("chatBtnNode", false);
                return;
            }
            break;
        case ChatTab::siliao:
            setSiLiaoTabRedPoint();
            setBtnEnabled(_curSiliaoData.has_value());
            if (!_curSiliaoData) setPlaceholder(Texts::kChoosePartner);
            break;
        default: break;
    }
    currentWidget().setVisible(true);
}

// Runs when the guild id changes and when the panel is shown. The list and the input row are
// touched only while the guild tab is selected, so that another tab's page is left alone; the
// warning mark goes out in either case once the player has no guild.
void ChatView::checkGuildStatus() {
    if (!_isInit) return;
    const bool selected = _tag == ChatTab::bangpai;
    setVisible("guildListBtn", !inGuild());
    if (!inGuild()) {
        setVisible("bpWarIcon", false);
        if (selected) {
            setVisible("bangpaiList", false);
            setVisible("chatBtnNode", false);
        }
    } else if (selected) {
        setVisible("bangpaiList", true);
    }
}

void ChatView::checkTeamStatus() {
    if (!_isInit) return;
    const bool selected = _tag == ChatTab::duiwu;
    setVisible("teamListBtn", !inTeam());
    if (!inTeam()) {
        setVisible("dwWarIcon", false);
        if (selected) {
            setVisible("duiwuList", false);
            setVisible("chatBtnNode", false);
        }
    } else if (selected) {
        setVisible("duiwuList", true);
    }
}

void ChatView::moveView(float keyboardHeight) {
    if (!_isInit) return;
    engine::Node& whole = root();
    // Stops a move still running, since the target below is worked out from where the root is now
    // and two moves would pull against each other.
    whole.stopAllActions();
    const auto ease = [&](engine::Vec2 to) {
        whole.runAction(engine::action::ease(engine::easing::sineIn, engine::action::moveTo(kKeyboardSeconds, to)));
    };
    // Comes before the visibility check so that the window returns to its place even if the chat
    // was closed while the keyboard was up.
    if (keyboardHeight == 0) return ease({0, 0});
    if (!node("ChatBlock").isVisible()) return;
    const float fieldBottom = input().convertToWorldSpace({0, 0}).y;
    // Raises the root by the gap between the keyboard's top and the field's bottom: with a
    // keyboard of 300 and the field at 40, a root at 0 goes to 260. If the keyboard then grows to
    // 350, the field stands at 300 and the root goes on to 310.
    ease({whole.getPosition().x, whole.getPosition().y + keyboardHeight - fieldBottom});
}

// Lines.

void ChatView::addMsgToChannel(const ChatMsgPtr& msg) {
    if (!msg->channel) return;
    const std::optional<ChatTab> tab = tabOf(*msg->channel);
    if (!tab || *tab == ChatTab::siliao) return;
    // The sender check guards the read of rid, which notice lines lack. A line from a blacklisted
    // player lights no mark here, and addMsgToList drops it.
    const bool blacklisted = msg->hasSender() && FriendCtrl::instance->getModule().isBlackRelation(*msg->rid);
    const ChatSetView& settings = ChatCtrl::instance->view<ChatSetView>();
    if (*tab == ChatTab::bangpai && settings.warningGuild() && getCurChannel() != NoticeChannel::GUILD_CHAT &&
        inGuild() && !blacklisted)
        setVisible("bpWarIcon", true);
    if (*tab == ChatTab::duiwu && settings.warningTeam() && getCurChannel() != NoticeChannel::TEAM_CHAT && inTeam() &&
        !blacklisted)
        setVisible("dwWarIcon", true);
    addMsgToList(_lists[static_cast<size_t>(*tab)], msg);
}

void ChatView::addMsgToList(BubbleList& list, const ChatMsgPtr& msg) {
    if (msg->hasSender() && FriendCtrl::instance->getModule().isBlackRelation(*msg->rid)) return;
    auto& view = get<engine::ScrollView>(list.widget);
    const ListPlace before = placeOf(view);
    engine::Node& content = view.getContainer();
    const bool own = msg->hasSender() && util::Tools::isSameId(*msg->rid, self());
    if (msg->hasSender() && !own) msg->callback = [this](const ChatMsgRecord& line) { showRoleInfo(line); };
    ChatBubbleItem& bubble = own ? static_cast<ChatBubbleItem&>(addTemplate<ChatSelfTextItemView>(content, msg))
                                 : addTemplate<ChatOtherTextItemView>(content, msg);
    // Removes the oldest bubble before the heights are summed, so that the list does not grow past
    // kMaxBubbles and the removed height is left out of the total.
    if (list.bubbles.size() >= kMaxBubbles) {
        if (const auto& oldest = list.bubbles.front()) oldest->root().removeFromParent();
        list.bubbles.pop_front();
    }
    // The new bubble goes to y 0 and the older ones move up to make room. With older heights of 40
    // and 60 and a new one of 30, they rise by 40, old becomes 50 + 70 = 120 and total 150.
    const float added = bubble.getHeight();
    float old = 0;
    for (const auto& item : list.bubbles) {
        engine::Node& node = item->root();
        node.setPosition(node.getPosition() + engine::Vec2{0, added + kBubbleGap});
        old += item->getHeight() + kBubbleGap;
    }
    list.bubbles.emplace_back(bubble);
    bubble.root().setPosition({0, 0});
    // A total of 300 gives a frame of 320 with nothing to scroll; 700 gives a frame of 615 over
    // 700 of content.
    const float total = old + added;
    // A short list sits at the bottom of its place and does not scroll.
    const float shown = total > kListHeight ? kListHeight : total + kListPadding;
    // The list keeps its bottom edge: a short one shrinks towards it.
    view.setContentSize({view.getContentSize().width, shown});
    view.setInnerContainerSize({view.getContentSize().width, std::max(total, shown)});
    showNewest(view, before, added + kBubbleGap);
}

// Must be called before a line is added, as the layout changes the position it reads. The inner
// container stands at y 0 when the bottom is in view and goes negative further up; one unit of
// slack lets a position just short of 0 count as the newest.
ChatView::ListPlace ChatView::placeOf(const engine::ScrollView& list) {
    const float y = list.getInnerContainerPosition().y;
    return {.y = y, .atNewest = y >= -1, .held = isChatListHeld(list)};
}

void ChatView::showNewest(engine::ScrollView& list, const ListPlace& before, float risen) {
    if (before.atNewest && !before.held) return list.jumpToBottom();
    // The player is holding the list or reading further up: the lines in view stay under the finger.
    const float least = std::min(0.F, list.getContentSize().height - list.getInnerContainerSize().height);
    // Lowering the container by as much as the bubbles rose inside it keeps them still on screen:
    // from -200 with a rise of 50 it goes to -250. The clamp holds it between the top of the
    // content, -435 for 1050 of content in a frame of 615, and the bottom at 0.
    list.setInnerContainerPosition({list.getInnerContainerPosition().x, std::clamp(before.y - risen, least, 0.F)});
    // Once a line has pushed a held list off its newest place, later lines return here; the name
    // entered for the first still brings the list down on release.
    if (!before.atNewest) return;
    // Held at the newest line, it goes there again once it is let go.
    _heldLists.insert(list.getName());
    addTimer(kHeldListCheckMs, &ChatView::releaseHeldLists, sys::kRepeat);
}

// Runs every 100 ms while a name waits: a held list keeps its entry, a released one jumps to the
// bottom and loses it, and a name whose widget is not found is dropped. The timer goes with the
// last entry.
void ChatView::releaseHeldLists() {
    std::erase_if(_heldLists, [this](const std::string& name) {
        auto* list = dynamic_cast<engine::ScrollView*>(getNodeByName(name));
        if (list && isChatListHeld(*list)) return false;
        if (list) list->jumpToBottom();
        return true;
    });
    if (_heldLists.empty()) removeTimer(&ChatView::releaseHeldLists);
}

// Handles a private line in one of three ways: an unknown partner gets a head, the open talk gets
// a bubble at once, and a talk that is not open gets an unread mark on its head, after which the
// tab's own mark is brought up to date.
void ChatView::addMsgToSiliaoChat(Int64 partner, const ChatMsgPtr& msg) {
    const bool own = msg->rid && util::Tools::isSameId(*msg->rid, self());
    const std::optional<size_t> known = getSiliaoHead(partner);
    if (!known) {
        // The player's own echo names only the receiver's id and name: enough for a head.
        const ChatPartner added =
            own ? ChatPartner{.rid = partner, .name = msg->to_name}
                : ChatPartner{.rid = partner, .name = msg->name, .lev = msg->lev, .icon = msg->icon, .sex = msg->sex};
        _isFirstSiliao.insert(partner);
        addSiliaoHead(added, false, false);
        return;
    }
    if (_curSiliaoData && util::Tools::isSameId(_curSiliaoData->rid, partner)) return showSiliaoContentList(msg);
    _siliaoRoleHeadArr[*known].unread = true;
    redrawHeads();
    setSiLiaoTabRedPoint();
}

// Rebuilds the open talk from the lines that the model keeps for the partner. The old bubbles are
// taken out of the scene as well as the list, and the scroll area shrinks back to the frame;
// otherwise the previous talk would stay among the new lines or leave empty room to scroll.
void ChatView::updateSiliaoChatListView() {
    if (!_curSiliaoData) return;
    setText("name_siliao_txt", lang.format(Texts::kTalkingWith, _curSiliaoData->name));
    for (const auto& bubble : _siliaoBubbles) {
        if (bubble) bubble->root().removeFromParent();
    }
    _siliaoBubbles.clear();
    get<engine::ScrollView>("siliaoList_1")
        .setInnerContainerSize(get<engine::ScrollView>("siliaoList_1").getContentSize());
    if (const ChatLines* lines = ChatCtrl::instance->model().privateList(_curSiliaoData->rid)) {
        for (const ChatMsgPtr& line : *lines) showSiliaoContentList(line);
    }
}

// Works like addMsgToList, but the frame keeps its size and no old bubble is dropped to make room.
// The content is at least as high as the frame: older heights of 40 and 60 and a new one of 30
// need 120 + 30 + 10 = 160, so in a frame of 500 it stays at 500.
void ChatView::showSiliaoContentList(const ChatMsgPtr& msg) {
    auto& view = get<engine::ScrollView>("siliaoList_1");
    const ListPlace before = placeOf(view);
    engine::Node& content = view.getContainer();
    const bool own = msg->rid && util::Tools::isSameId(*msg->rid, self());
    if (!own) msg->callback = [this](const ChatMsgRecord& line) { showRoleInfo(line); };
    ChatBubbleItem& bubble = own ? static_cast<ChatBubbleItem&>(addTemplate<ChatSiliaoSelfItemView>(content, msg))
                                 : addTemplate<ChatSiliaoOtherItemView>(content, msg);
    const float added = bubble.getHeight();
    float old = 0;
    for (const auto& item : _siliaoBubbles) {
        if (!item) continue;
        engine::Node& node = item->root();
        node.setPosition(node.getPosition() + engine::Vec2{0, added + kBubbleGap});
        old += item->getHeight() + kBubbleGap;
    }
    _siliaoBubbles.emplace_back(bubble);
    bubble.root().setPosition({0, 0});
    const engine::Size size = view.getContentSize();
    view.setInnerContainerSize({size.width, std::max(old + added + kBubbleGap, size.height)});
    showNewest(view, before, added + kBubbleGap);
}

void ChatView::showRoleInfo(const ChatMsgRecord& msg) {
    if (!msg.rid) return;
    FriendCtrl::instance->showMoreView(ActionTarget{.rid = *msg.rid,
                                                    .name = msg.name,
                                                    .lev = msg.lev,
                                                    .guild_name = msg.g_name,
                                                    .fc = msg.fc,
                                                    .vip = msg.vip,
                                                    .sex = msg.sex,
                                                    .icon = msg.icon,
                                                    .isChat = true},
                                       getRoot());
}

// Sending.

bool ChatView::checkTalkAble() {
    const MainRoleVo& role = *MainRoleVo::instance;
    const std::optional<TalkRefusal> refusal = checkTalk({.channel = getCurChannel(),
                                                          .vipLev = role.vip_lev,
                                                          .inGuild = inGuild(),
                                                          .inTeam = inTeam(),
                                                          .now = sys::Time::instance->getServerTime(),
                                                          .lastSend = _chatCdTime});
    if (!refusal) {
        // Passing counts as sending: the time moves on success only, so a refused try does not
        // lengthen the wait, and a caller should ask once for one send.
        _chatCdTime = sys::Time::instance->getServerTime();
        return true;
    }
    // This text takes two arguments, the needed level, such as VIP3 for 3, and the name of the
    // selected tab's channel; other refusals are shown as they stand.
    if (refusal->text == Texts::kVipTooLow) {
        showNotice(
            lang.format(Texts::kVipTooLow, fmt::format("VIP{}", refusal->vipNeeded), lang[channelNameText(_tag)]));
    } else {
        showNotice(refusal->text);
    }
    return false;
}

}  // namespace game
