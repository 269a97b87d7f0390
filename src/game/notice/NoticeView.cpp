/*
 * Shows notices as they arrive: showNotice filters them by login state and level, sends the low
 * styles to the chat and passes the others to display, which decodes them. Texts for the queued
 * bar and the centre wait in two deques, which the frame steps started in openViewCallBack take
 * from one at a time. The scrolling bar and the rising texts start at once and need the view to be
 * open. A shown line runs an action that ends in removeSelf, and the queued bar takes its next
 * text once its window has no child left.
 */
#include "game/notice/NoticeView.h"

#include "engine/action/Actions.h"
#include "game/base/GameState.h"
#include "game/base/NoticeEvent.h"
#include "game/notice/NoticeCtrl.h"
#include "game/notice/NoticeHooks.h"
#include "game/notice/NoticeLinks.h"
#include "game/notice/NoticeTokens.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/ColorTools.h"
#include "util/RichTextEx.h"

namespace game {

// The node names and text colour that tell one bar from the other, so that showBar and putOnBar
// serve both. The constants are defined outside the body because Bar is still incomplete inside
// it.
struct NoticeView::Bar {
    std::string_view window;
    std::string_view ground;
    std::string_view color;

    static const Bar kQueued;
    static const Bar kScrolling;
};

const NoticeView::Bar NoticeView::Bar::kQueued{"light_box_1", "boxImg1", util::ColorData::CHAT_COLOR};
const NoticeView::Bar NoticeView::Bar::kScrolling{"light_box_2", "boxImg2", util::ColorData::SYS_MSG_COLOR};

namespace {

using namespace engine::action;
using engine::Node;

/// From this level on, a role gets the chat's notices and the bars.
constexpr int kAnnouncementLevel = 5;
/// The queues drain slowly, so a server that floods them loses the oldest.
constexpr size_t kMaxWaiting = 256;

constexpr float kBarFontSize = 16;
constexpr double kQueuedSeconds = 4;
constexpr double kScrollPixelsPerSecond = 240;
constexpr double kScrollRestSeconds = 2;

constexpr float kRisingFontSize = 18;
constexpr float kBuffRise = 25;
constexpr float kButtonRise = 30;
constexpr double kRiseSeconds = 0.6;
constexpr double kRiseRestSeconds = 0.3;

// A step every ten frames starts at most one text, which keeps apart lines that rise from the same
// spot. Each runs for 0.8 + 0.5 = 1.3 seconds.
constexpr int kCenterFrames = 10;
constexpr size_t kCenterItems = 7;
constexpr double kCenterRiseSeconds = 0.8;
constexpr double kCenterRestSeconds = 0.5;

bool isLoggingIn() {
    using enum GameState::State;
    const auto state = GameState::instance->getCurStateID();
    return state == CREATE_ROLE || state == SDK_LOGIN || state == LOGIN;
}

void enqueue(std::deque<DecodedNotice>& queue, DecodedNotice notice) {
    // The queue grows here by one at a time, so testing for equality is enough: the 257th waiting
    // text pushes out the first.
    if (queue.size() == kMaxWaiting) queue.pop_front();
    queue.push_back(std::move(notice));
}

DecodedNotice dequeue(std::deque<DecodedNotice>& queue) {
    // The queue must not be empty, since front on an empty deque is undefined; both callers test
    // for that first.
    DecodedNotice notice = std::move(queue.front());
    queue.pop_front();
    return notice;
}

util::RichTextEx& addLine(Node& parent, const DecodedNotice& notice, float fontSize, std::string_view color) {
    return parent.add<util::RichTextEx>(
        notice.markup, util::MarkupStyle{.fontSize = fontSize, .color = util::ColorTools::ConvertHexToRGB(color)});
}

void rise(Node& parent, engine::Vec2 from, float height, const DecodedNotice& notice, std::string_view color) {
    Node& line = addLine(parent, notice, kRisingFontSize, color);
    // Anchored at the middle of its lower edge, the line is centred on the starting point whatever
    // its width. It is removed after 0.6 + 0.3 = 0.9 seconds, so lines do not pile up in the
    // parent.
    line.setAnchorPoint({0.5, 0});
    line.setPosition(from);
    line.runAction(sequence(moveBy(kRiseSeconds, {0, height}), delay(kRiseRestSeconds), removeSelf()));
}

void riseOver(const Node* button, const DecodedNotice& notice) {
    // The line is placed beside the button, in the button's parent, so without a parent there is
    // nowhere to put it. A button 60 high at (100, 40) gives a line that rises from (100, 100) to
    // (100, 130).
    if (!button || !button->getParent()) return;
    rise(*button->getParent(), button->getPosition() + engine::Vec2{0, button->getContentSize().height}, kButtonRise,
         notice, util::ColorData::SYS_NOTICE_COLOR);
}

}  // namespace

void NoticeView::init() {
    _uiPath = "src/data/ui/notice/NoticeUI";
    _uiOrder += 1;  // over the message box
    setLayer(sys::Layer::NOTICE);
    setNeedPlaySoundEffect(false);
}

void NoticeView::openViewCallBack() {
    addFrame(1, &NoticeView::stepQueuedBar, {.loop = true, .token = "notice_enter_frame"});
    addFrame(kCenterFrames, &NoticeView::stepCenter, {.loop = true, .token = "notice_enter_frame2"});
    // A result screen stands where the centre's texts rise: those on their way give way to it, and the others wait
    // for it to close.
    if (const auto* result = NoticeHooks::changeOf(NoticeHoldKind::ResultScreen)) {
        listen(*result,
               [this] { setVisible("center_notice_box", !NoticeHooks::isHolding(NoticeHoldKind::ResultScreen)); });
    }
    // The centre's lines are all made at once, so that what the view holds does not hang on how many texts have come
    // close together so far.
    while (_centerMsgItemPool.size() < kCenterItems) _centerMsgItemPool.emplace_back(create<NoticeCenterItemView>());
}

void NoticeView::closeViewCallBack() {
    // openViewCallBack makes the pool anew. The two queues are not cleared here, so waiting texts
    // outlast a close.
    _centerMsgItemPool.clear();
    _numChangerUtil.clean();
    _old_value.reset();
    _effect.reset();
}

void NoticeView::showNotice(const ChannelNotice& notice) {
    // While logging in, the level stays 0 and no role is needed: chat and bar notices are held
    // back, but buff, button and centre texts can still show. In other states, a missing role
    // drops the notice.
    int level = 0;
    if (!isLoggingIn()) {
        if (!MainRoleVo::instance) return;
        level = MainRoleVo::instance->role_lev;
    }
    if (notice.show_style < NoticeChannel::WINDOWS_NOTICE) {
        if (level >= kAnnouncementLevel) sys::fire(NoticeEvent::ADD_MSG_TO_CHAT, notice.show_style, notice.contens);
    } else if (NoticeCtrl::instance->isMsgVisible()) {
        display(notice, level);
    }
}

void NoticeView::display(const ChannelNotice& notice, int level) {
    DecodedNotice decoded = NoticeStrDecode::strDecode(notice.contens);
    // The two queued styles are stored even while the view is closed; the others draw on its nodes
    // at once and are dropped then. A style without a case is shown nowhere.
    switch (notice.show_style) {
        case NoticeChannel::LIGHT_NOTICE_1:
            if (level >= kAnnouncementLevel) enqueue(_lightNoticeList1, std::move(decoded));
            break;
        case NoticeChannel::LIGHT_NOTICE_2:
            if (level >= kAnnouncementLevel && isOpen()) scroll(decoded);
            break;
        case NoticeChannel::BUFF_NOTICE:
            if (isOpen()) rise(node("buff_notice_box"), {}, kBuffRise, decoded, util::ColorData::SYS_MSG_COLOR);
            break;
        case NoticeChannel::BTN_NOTICE:
            if (isOpen()) riseOver(notice.btnNode.get(), decoded);
            break;
        case NoticeChannel::SPECIAL_NOTICE: enqueue(_centerNoticeList, std::move(decoded)); break;
        default: break;
    }
}

void NoticeView::showBar(const Bar& bar, bool visible) {
    setVisible(bar.window, visible);
    setVisible(bar.ground, visible);
}

/// The line is centred, or when it is too long, shows its end.
Node& NoticeView::putOnBar(const Bar& bar, const DecodedNotice& notice) {
    showBar(bar, true);
    Node& window = node(bar.window);
    // A text still on the bar gives way at once. That matters for scroll, which does not wait;
    // stepQueuedBar comes here with an empty window.
    window.removeAllChildren();

    util::RichTextEx& line = addLine(window, notice, kBarFontSize, bar.color);
    if (notice.hasUrl) {
        // NoticeToken splits the url as it would a token, so item,101,3 gives the tag item. The
        // temporary lives until the call ends, which keeps the tag's view valid.
        line.setOpenUrlHandler([](const std::string& url) { NoticeLinks::open(NoticeToken(url).tag(), url); });
    }
    const float room = window.getContentSize().width - line.getContentSize().width;
    line.setAnchorPoint({0, 0.5});
    line.setPosition(room > 0 ? room / 2 : room, window.getContentSize().height / 2);
    return line;
}

void NoticeView::stepQueuedBar() {
    // A child in the window means that a text is still showing, and it leaves after four seconds.
    // The bar is hidden once the queue is empty as well, so it stays up between texts that follow
    // each other.
    if (node(Bar::kQueued.window).getChildrenCount() > 0) return;
    if (_lightNoticeList1.empty()) return showBar(Bar::kQueued, false);
    putOnBar(Bar::kQueued, dequeue(_lightNoticeList1)).runAction(sequence(delay(kQueuedSeconds), removeSelf()));
}

void NoticeView::scroll(const DecodedNotice& notice) {
    Node& line = putOnBar(Bar::kScrolling, notice);
    // putOnBar has already set the resting place, so it is read before the line is moved to the
    // window's right edge.
    const engine::Vec2 end = line.getPosition();
    const float start = line.getParent()->getContentSize().width;
    line.setPositionX(start);
    line.runAction(sequence(moveTo((start - end.x) / kScrollPixelsPerSecond, end), delay(kScrollRestSeconds),
                            call([this] { showBar(Bar::kScrolling, false); }), removeSelf()));
}

void NoticeView::stepCenter() {
    // The hold is tested before dequeue, so texts stay in the queue while a result screen is up.
    if (_centerNoticeList.empty() || NoticeHooks::isHolding(NoticeHoldKind::ResultScreen)) return;
    DecodedNotice notice = dequeue(_centerNoticeList);
    NoticeCenterItemView* item = findFreeCenterItem();
    if (!item) return;

    Node& box = node("center_notice_box");
    item->open(std::move(notice.markup));
    item->setParent(&box);
    item->root().setPosition(box.getContentSize().at({0.5, 0}));
    // The line climbs the full height of the box from the middle of its lower edge, rests, and
    // then leaves the box.
    item->root().runAction(sequence(moveBy(kCenterRiseSeconds, {0, box.getContentSize().height}),
                                    delay(kCenterRestSeconds), removeSelf()));
}

NoticeCenterItemView* NoticeView::findFreeCenterItem() {
    for (const auto& item : _centerMsgItemPool) {
        // A line that is still open is passed over, so a text on its way is not overwritten. The
        // result is null when none is free.
        if (!item->isOpen()) return item.get();
    }
    return nullptr;
}

}  // namespace game
