/*
 * Filters incoming chat records, stacks the accepted ones upwards from the bottom of the strip,
 * and slides the strip away while the chat window is up. showChatPanel sets _isClose and hideChat
 * clears it, whether or not the view is open; the slide itself runs only on an open view.
 * openViewCallBack reads the flag to choose the starting place, so a strip opened while the window
 * shows starts out of sight.
 */
#include "game/chat/ChatMainUIView.h"

#include "engine/ui/ImageView.h"
#include "game/TaskEvent.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatEvent.h"
#include "game/chat/ChatRichTextItemView.h"
#include "game/chat/ChatSetView.h"
#include "game/friend/FriendCtrl.h"

namespace game {
namespace {

using enum NoticeChannel;

constexpr double kSlideSeconds = 0.2;
constexpr std::string_view kChatMainUIViewChatSheet = "res/newui/chat.csprite";

}  // namespace

void ChatMainUIView::init() {
    _uiPath = "src/data/ui/chat/ChatMainUI";
    setLayer(sys::Layer::MAINUI);
    setNeedPlaySoundEffect(false);
    on("showChatPanel", &ChatMainUIView::showChatPanel);
    on("showChannelIcon", &ChatMainUIView::showChannelIcon);
    on("changeMacChannel", &ChatMainUIView::changeMacChannel);
}

void ChatMainUIView::openViewCallBack() {
    setVisible("macChannelBox", false);
    engine::Node& frame = node("MainChatFrame");
    // The place given by the layout is the shown position; the hidden one keeps its x and lies at
    // y 0.
    const engine::Vec2 home = frame.getPosition();
    _slide.attach(frame, {.seconds = kSlideSeconds,
                          .shownAt = home,
                          .hiddenAt = engine::Vec2{home.x, 0},
                          .hideAtRest = true,
                          .onRest = guard([this](bool in) {
                              // Closes the channel box once the strip has come to rest outside, so
                              // that it isn't still open when the strip returns.
                              if (!in) setVisible("macChannelBox", false);
                          })});
    if (_isClose) _slide.placeOut();
    listen(ChatEvent::MAIN_LIST_MSG_ADDED, &ChatMainUIView::addMsgToMainList);
}

// The settings are read afresh for each line, so a change affects later lines and leaves those
// already on the strip. Channels without a switch of their own pass.
bool ChatMainUIView::isShownOnStrip(NoticeChannel channel) {
    const ChatSetView& settings = ChatCtrl::instance->view<ChatSetView>();
    switch (channel) {
        case SYS_CHAT: return settings.showSystem();
        case WORLD_CHAT: return settings.showWorld();
        case MAP_CHAT: return settings.showScene();
        case GUILD_CHAT: return settings.showGuild();
        case TEAM_CHAT: return settings.showTeam();
        case PRI_CHAT: return settings.showPrivate();
        default: return true;
    }
}

void ChatMainUIView::addMsgToMainList(const ChatMsgPtr& record) {
    // hasSender has to come first, since rid is read only for lines that have one. A record
    // without a channel skips the settings below.
    if (record->hasSender() && FriendCtrl::instance->getModule().isBlackRelation(*record->rid)) return;
    if (record->channel && !isShownOnStrip(*record->channel)) return;

    engine::Node& list = node("MainMsgList");
    // Built before the list is touched, because its height after wrapping is the distance the
    // older lines move up.
    auto line = engine::make<ChatRichTextItemView>(*record, true, kLineWidth, true, record->isWarningMsg);
    const float height = line->getHeight();
    // The oldest goes first, so that the list holds the new line and the two before it.
    while (list.getChildrenCount() >= kMaxLines) list.getChildren().front()->removeFromParent();
    // With lines at 0 and 20 and a new one 40 high, the older two move to 40 and 60 and the new
    // one takes 0.
    for (const auto& older : list.getChildren()) older->setPositionY(older->getPosition().y + height);
    line->setPosition(0, 0);
    list.addChild(std::move(line));
    dropCutLines(list);
}

// A wrapped line pushes the older ones up; one that no longer fits whole under the strip's clip would show only its
// lower half, so it goes. The newest line always stays.
void ChatMainUIView::dropCutLines(engine::Node& list) {
    const float top = list.getContentSize().height;
    while (list.getChildrenCount() > 1) {
        auto& oldest = engine::checkedCast<ChatRichTextItemView>(*list.getChildren().front());
        // The oldest line stands highest, so once it fits, those below it fit too. With a top of
        // 70, a line at 60 that is 20 high ends at 80, above the limit of 74, and goes; the next,
        // from 40 to 60, ends the loop.
        if (oldest.getPosition().y + oldest.getHeight() <= top + kTopLeading) break;
        oldest.removeFromParent();
    }
}

void ChatMainUIView::showChatPanel() {
    // The flag is set before the event and viewManager, so a second tap that arrives meanwhile
    // returns here.
    if (!ChatCtrl::instance->isWindowBuilt() || _isClose) return;
    _isClose = true;
    sys::fire(TaskEvent::TASK_MAIN_PANEL_HIDE);
    ChatCtrl::instance->viewManager();
    showChatOnly();
}

void ChatMainUIView::showChatOnly() {
    if (isOpen()) _slide.slideOut();
}

void ChatMainUIView::hideChat() {
    // Cleared even when the view isn't open, so that the next opening starts with the strip in
    // place.
    _isClose = false;
    if (isOpen()) _slide.slideIn();
}

void ChatMainUIView::showChannelIcon() {
    engine::Node& box = node("macChannelBox");
    box.setVisible(!box.isVisible());
}

void ChatMainUIView::changeMacChannel(engine::Widget& sender) {
    setVisible("macChannelBox", false);
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kIcons{
        {{"macDuiwu", "chat_1.png"}, {"macBangpai", "chat_12.png"}, {"macShijie", "chat_11.png"}}};
    // A sender whose name isn't in the table closes the box and leaves the icon as it was.
    for (const auto& [name, frame] : kIcons) {
        if (sender.getName() == name) image("macChannelIcon").loadCSprite(kChatMainUIViewChatSheet, frame);
    }
}

}  // namespace game
