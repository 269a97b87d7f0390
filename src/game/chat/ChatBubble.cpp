/*
 * Turns one chat record into a laid-out bubble, for own and others' lines, in channels and in
 * private talks, with the shape deciding which widgets are touched. Opening resets the marks and
 * frame rows, then fills the head and name from the sender or, for a system line, from the
 * channel. The text comes last: its measured size sets the bubble, the bubble's height places the
 * head, and both give the content height. The remaining handlers act on the record or on what the
 * layout left behind, such as the red packet's fields and the speech id.
 */
#include "game/chat/ChatBubble.h"

#include <algorithm>

#include "data/cfg/ChatData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/TitleData.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/NoticeEvent.h"
#include "game/base/Notices.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatRichTextItemView.h"
#include "game/chat/ChatWindowTexts.h"
#include "game/friend/FriendCtrl.h"
#include "game/hongbao/HongBaoCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sdk/SpeechManager.h"
#include "sys/PathDefine.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

using config::lang;
namespace Texts = ChatWindowTexts;

constexpr std::string_view kRoleHeadSheet = "res/newui/roleHead.csprite";
constexpr std::string_view kChatSheet = "res/newui/chat.csprite";
constexpr int kGuildBabyPost = 6;
/// The least size of a bubble under the warning cover, so that the cover's words fit.
constexpr float kCoverWidth = 420;
constexpr float kCoverHeight = 60;
constexpr float kHongBaoHeight = 106;
constexpr float kRecordHeight = 55;
constexpr float kRecordLift = 10;
constexpr float kCoverLineHeight = 18;

// An unknown id falls back to the given row. The fallback itself is fetched with at(), so the
// default ids must exist in the table.
const config::ChatFrameRow& frameRow(int id, int fallback) {
    if (const config::ChatFrameRow* row = config::ChatData.DATA3.find(id)) return *row;
    return config::ChatData.DATA3.at(fallback);
}

float pointX(const std::optional<config::Point>& point) {
    return point ? static_cast<float>(point->x) : 0.f;
}
float pointY(const std::optional<config::Point>& point) {
    return point ? static_cast<float>(point->y) : 0.f;
}

// A row without exactly four numbers gets empty insets.
engine::Insets capInsets(const config::ChatFrameRow& row) {
    if (row.scale9.size() != 4) return {};
    return {static_cast<float>(row.scale9[0]), static_cast<float>(row.scale9[1]), static_cast<float>(row.scale9[2]),
            static_cast<float>(row.scale9[3])};
}

// An empty result means that the channel has no label, and showSystem then hides the icon.
std::string_view systemLabel(NoticeChannel channel) {
    switch (channel) {
        case NoticeChannel::SYS_CHAT:
        case NoticeChannel::WORLD_CHAT: return "chat_10.png";
        case NoticeChannel::SYS_PROMPT: return "chat_31.png";
        case NoticeChannel::SYS_NOTICE: return "chat_9.png";
        case NoticeChannel::GUILD_CHAT: return "chat_12.png";
        default: return {};
    }
}

}  // namespace

// One class serves several layouts, so the path is kept here until init can hand it on.
ChatBubbleItem::ChatBubbleItem(std::string uiPath, BubbleShape shape) : _layoutPath(std::move(uiPath)), _shape(shape) {}

void ChatBubbleItem::init() {
    _uiPath = _layoutPath;
    on("showRoleInfo", &ChatBubbleItem::showRoleInfo);
    on("openHongBao", &ChatBubbleItem::openHongBao);
    on("playRecord", &ChatBubbleItem::playRecord);
    on("lookWarning", &ChatBubbleItem::lookWarning);
    on("blackWarning", &ChatBubbleItem::blackWarning);
    on("reportWarning", &ChatBubbleItem::reportWarning);
}

// A layout without the cover counts as uncovered.
bool ChatBubbleItem::isCovered() const {
    const engine::Node* cover = getNodeByName("warningNode");
    return cover && cover->isVisible();
}

void ChatBubbleItem::openViewCallBack() {
    ChatMsgRecord& msg = *getParam();
    // The defaults have to be in place first, because readExt replaces them only when the line
    // names a frame or bubble of its own.
    _headRow = &frameRow(config::kDefaultHeadFrame, config::kDefaultHeadFrame);
    _bubbleRow = &frameRow(config::kDefaultBubble, config::kDefaultBubble);
    _nameRow.clear();
    _hongbaoData.clear();
    _speechId.clear();

    // Hidden before anything is filled in, as the later steps only switch marks on; showPlayer
    // even reads the visibility of jzImg to decide its place in the name row.
    for (const char* mark : {"title_mc", "marryImg", "jzImg", "VipImg", "recordNode"}) setVisible(mark, false);
    if (!_shape.isPrivate) setVisible("hongbaoImg", false);
    if (!_shape.isPrivate) setVisible("babyImg", false);
    if (!_shape.own) {
        if (!_shape.isPrivate) setVisible("sysChannelIcon", false);
        setVisible("warningNode", false);
        const bool labelled = MainRoleVo::instance->role_label == 1;
        setVisible("reportText", msg.hasSender() && labelled);
    }
    if (!_shape.isPrivate) button("Button_1").setSwallowTouches(false);  // a drag from the card still scrolls

    // Only another's line in a channel can be a system line; own lines and private ones are drawn
    // as a player's even without a sender.
    if (!_shape.own && !_shape.isPrivate && !msg.hasSender()) {
        showSystem(msg);
    } else {
        showPlayer(msg);
    }
    showText(msg);
}

void ChatBubbleItem::showSystem(const ChatMsgRecord& msg) {
    // A line that names no channel is treated as one of SYS_CHAT.
    const NoticeChannel channel = msg.channel.value_or(NoticeChannel::SYS_CHAT);
    if (const config::ChatChannelRow* row = config::ChatData.DATA2.find(static_cast<int>(channel))) {
        // A channel without a row or an icon leaves the head picture as it is.
        if (!row->icon.empty()) image("HeadPic").loadCSprite(kRoleHeadSheet, row->icon + ".png");
    }
    // The name row stays empty too, so placeNameRow has nothing to move for a system line.
    setText("RoleName", "");
    const std::string_view label = systemLabel(channel);
    setVisible("sysChannelIcon", !label.empty());
    if (!label.empty()) image("sysChannelIcon").loadCSprite(kChatSheet, label);
}

void ChatBubbleItem::showPlayer(const ChatMsgRecord& msg) {
    const std::string nameWidget = _shape.own ? "SelfName" : "RoleName";
    // The name comes first in the row, as the fixed point from which placeNameRow sets out the
    // marks.
    _nameRow.push_back(nameWidget);
    // Runs before the marks are gathered and the head frame is loaded, since it decides jzImg and
    // the frame row that they use.
    readExt(msg);

    // In a channel the own bubble shows the player as the role stands now; in a private talk, as the line says.
    const MainRoleVo& self = *MainRoleVo::instance;
    const bool fromSelf = _shape.own && !_shape.isPrivate;
    const std::string& name = fromSelf ? self.name : msg.name;
    const int sex = fromSelf ? self.role_sex : msg.sex;
    const int icon = fromSelf ? self.icon : msg.icon;
    util::Tools::setHeadIcon(sex, icon, image(_shape.own ? "HeadImg" : "HeadPic"), {.large = true});
    // The name has to be set before placeNameRow runs, which measures its width to place the next
    // mark.
    setText(nameWidget, name);

    const bool vip = msg.vip > 0;
    setVisible("VipImg", vip);
    setVisible("marryImg", true);
    const bool baby = !_shape.isPrivate && msg.g_job == kGuildBabyPost;
    if (!_shape.isPrivate) setVisible("babyImg", baby);
    showTitle(msg);

    // Each member lays out the marks in its own order.
    const auto add = [this](bool shown, const char* mark) {
        // The order of these calls is the order in which the marks stand beside the name.
        if (shown) _nameRow.emplace_back(mark);
    };
    add(node("jzImg").isVisible(), "jzImg");
    if (_shape.isPrivate && !_shape.own) {
        add(msg.title > 0, "title_mc");
        add(vip, "VipImg");
        add(true, "marryImg");
    } else {
        add(vip, "VipImg");
        add(true, "marryImg");
        add(msg.title > 0, "title_mc");
        add(baby, "babyImg");
    }
    loadHeadFrame();
    node("HeadPicBg")
        .setPosition(node("HeadPicBg").getPosition() +
                     engine::Vec2{static_cast<float>(_headRow->offx), static_cast<float>(_headRow->offy)});
}

void ChatBubbleItem::readExt(const ChatMsgRecord& msg) {
    if (msg.extValue("tequan") == 1u) setVisible("jzImg", true);
    // An id of 0 means the same as a missing one: the default frame stays.
    if (const auto frame = msg.extValue("assets_icon_id"); frame && *frame != 0) {
        _headRow = &frameRow(static_cast<int>(*frame), config::kDefaultHeadFrame);
        _headBgUrl = sys::PathDefine::getUiAnimPath(*frame).value_or("");
    }
    if (const auto bubble = msg.extValue("assets_bubble_id"); bubble && *bubble != 0) {
        _bubbleRow = &frameRow(static_cast<int>(*bubble), config::kDefaultBubble);
        // Only a bubble named by the line loads a picture; otherwise the layout's own picture
        // stays, with the default row's insets and margins.
        loadBubble(static_cast<int>(*bubble));
    }
    // A missing value counts as 0 and gets the third picture, so the mark always has one.
    const uint32_t marriage = msg.extValue("marry_type").value_or(0);
    image("marryImg")
        .loadCSprite(kChatSheet, marriage == 1   ? "chat_36.png"
                                 : marriage == 2 ? "chat_37.png"
                                                 : "chat_38.png");
}

void ChatBubbleItem::showTitle(const ChatMsgRecord& msg) {
    if (msg.title <= 0) return;
    const config::TitleRow* title = config::TitleData.DATA1.find(static_cast<int>(msg.title));
    // A title without a row or a chat icon is logged and its mark stays hidden.
    if (!title || !title->chat_icon) {
        engine::logInfo("title_data不存在chat_icon字段，称号ID是：{}", msg.title);
        return;
    }
    setVisible("title_mc", true);
    image("title_di_bg").loadCSprite(kChatSheet, fmt::format("{}.png", title->chat_icon->base));
    image("title_bg").loadCSprite(kChatSheet, fmt::format("{}.png", title->chat_icon->over));
}

void ChatBubbleItem::loadHeadFrame() {
    // The path is still empty when the line named no frame, or one without a path; the chosen
    // row's id then supplies it.
    if (_headBgUrl.empty()) _headBgUrl = sys::PathDefine::getUiAnimPath(_headRow->id).value_or("");
    if (_headBgUrl.empty()) return;
    scope().loadAsset(_headBgUrl, [this](engine::Sheet*) { image("HeadPicBg").loadTexture(_headBgUrl); });
}

void ChatBubbleItem::loadBubble(int bubbleId) {
    _msgBgUrl = sys::PathDefine::getUiAnimPath(bubbleId).value_or("");
    if (_msgBgUrl.empty()) return;
    scope().loadAsset(_msgBgUrl, [this](engine::Sheet*) {
        engine::ImageView& frame = image("MsgBg");
        frame.loadTexture(_msgBgUrl);
        // The sheet can arrive after showText has laid out the bubble, so the new picture gets its
        // slicing and insets here as well.
        frame.setScale9Enabled(true);
        frame.setCapInsets(capInsets(*_bubbleRow));
    });
}

void ChatBubbleItem::showText(ChatMsgRecord& msg) {
    const config::ChatFrameRow& bubble = *_bubbleRow;
    engine::ImageView& frame = image("MsgBg");
    ChatRichTextItemView& text = frame.addChild(
        engine::make<ChatRichTextItemView>(msg, /*channelFlag=*/false, static_cast<float>(bubble.maxTextWidth)));
    // Kept so that checkWarning and lookWarning can hide and reveal the text later; both test it
    // before use.
    _richText = text;
    const float tw = text.getWidth();
    const float th = text.getHeight();
    // A red packet in a private talk stays text; only a channel shows the card.
    const bool card = text.isHongBao() && !_shape.isPrivate;
    // Map positions, voice records and red packets are never covered. This writes to the record
    // itself and has to come before the cover is decided below.
    if (text.isMappos() || text.isRecord() || text.isHongBao()) msg.isWarningMsg = false;

    placeNameRow();
    frame.setScale9Enabled(true);
    frame.setCapInsets(capInsets(bubble));
    // The margin is added before the minimum applies: with a margin of 40 and a minimum of 120, a
    // text 200 wide gives 240, and one 50 wide gives 120.
    const float width = std::max(tw + pointX(bubble.margin), static_cast<float>(bubble.minWidth));
    const float height = std::max(th + pointY(bubble.margin), static_cast<float>(bubble.minHeight));
    const bool covered = !_shape.own && msg.isWarningMsg;
    setMsgBgSize(width, height, covered);
    // Centres the text and then shifts it by the row's offset: 240 around 200 leaves 20 on the
    // left, plus the offset.
    text.setPosition({(width - tw) / 2 + pointX(bubble.offset), (height - th) / 2 + pointY(bubble.offset)});
    if (!_shape.own) {
        engine::Node& cover = node("warningNode");
        // Sets the cover's line at the middle of the text: a text at y 10 and 40 high puts it at
        // 10 + (40 - 18) / 2 = 21.
        cover.setPosition({cover.getPosition().x, text.getPosition().y + (th - kCoverLineHeight) / 2});
    }

    const auto marginTop = static_cast<float>(_headRow->marginTop);
    // A private talk counts the head frame's top margin twice where a channel adds its gap.
    const auto below = static_cast<float>(_shape.isPrivate ? _headRow->marginTop : _headRow->gap);
    // The head stands above the bubble, so its height follows from the bubble's; the card and the
    // voice record replace this value with their fixed heights.
    float headY = height + marginTop;
    if (card) {
        frame.setVisible(false);
        setVisible("hongbaoImg", true);
        _hongbaoData = text.hongbaoData();
        // Field 3 is the card's caption and may be missing; openHongBao needs only fields 1 and 2.
        if (_hongbaoData.size() > 3) setText("Text_1", _hongbaoData[3]);
        headY = kHongBaoHeight + marginTop;
    } else if (text.isRecord()) {
        frame.setVisible(false);
        setVisible("recordNode", true);
        // An id that fails the check is kept as empty, which makes playRecord do nothing.
        _speechId = isSpeechId(text.speechId()) ? text.speechId() : "";
        headY = kRecordHeight + marginTop + kRecordLift;
    }
    placeHead(headY);
    // With a height of 60, a top margin of 20 and a gap of 8, the head is at 80 and the content is
    // 88 high in a channel, or 100 in a private talk.
    _contentHeight = headY + below;
    if (!_shape.own) checkWarning(msg);
}

void ChatBubbleItem::placeNameRow() {
    // Each mark starts where the one before it ends, to the left for own lines and to the right
    // for others'. An own name at x 300 and 80 wide puts the first mark at 220; if that is 30
    // wide, the next goes to 190.
    for (size_t i = 1; i < _nameRow.size(); ++i) {
        const engine::Node& previous = node(_nameRow[i - 1]);
        const float previousWidth = previous.getBoundingBox().size.width;
        const float x =
            _shape.own ? previous.getPosition().x - previousWidth : previous.getPosition().x + previousWidth;
        node(_nameRow[i]).setPosition({x, previous.getPosition().y});
    }
}

void ChatBubbleItem::setMsgBgSize(float width, float height, bool warning) {
    if (warning) {
        // The minimums only enlarge: a covered bubble of 300 by 80 becomes 420 by 80.
        width = std::max(width, kCoverWidth);
        height = std::max(height, kCoverHeight);
    }
    image("MsgBg").setContentSize({width, height});
}

void ChatBubbleItem::placeHead(float headY) {
    engine::Node& head = node("roleHead");
    head.setPosition({head.getPosition().x, headY});
}

void ChatBubbleItem::checkWarning(const ChatMsgRecord& msg) {
    setVisible("warningNode", msg.isWarningMsg);
    // The text and its cover are never shown together.
    if (_richText) _richText->setVisible(!msg.isWarningMsg);
}

void ChatBubbleItem::closeViewCallBack() {
    // The scope lets go of the sheets; forgetting their paths keeps a late load from touching the item.
    _headBgUrl.clear();
    _msgBgUrl.clear();
}

void ChatBubbleItem::showRoleInfo() {
    const ChatMsgRecord& msg = record();
    // What a touch on the head does is up to whoever put the callback in the record; without one,
    // nothing happens.
    if (msg.callback) msg.callback(msg);
}

void ChatBubbleItem::openHongBao() {
    // Fields 1 and 2 are passed on, so at least three are needed; the list is empty for lines that
    // are not shown as a card.
    if (_hongbaoData.size() < 3) return;
    HongBaoCtrl::instance->getHongBao(_hongbaoData[1], _hongbaoData[2]);
}

void ChatBubbleItem::playRecord() {
    if (!_speechId.empty()) SpeechManager::instance->playRecord(_speechId);
}

void ChatBubbleItem::lookWarning() {
    // Lifts the cover in this item only. The record keeps its warning mark, so opening the item on
    // it again covers the text again.
    setVisible("warningNode", false);
    if (_richText) _richText->setVisible(true);
    setVisible("reportText", true);
}

void ChatBubbleItem::blackWarning() {
    // A line without a sender's id has nobody to put on the blacklist.
    if (const std::optional<Int64>& rid = record().rid)
        FriendCtrl::instance->sendAddRelation(*rid, Relation::Blacklist);
}

void ChatBubbleItem::reportWarning() {
    const ChatMsgPtr msg = getParam();
    // Captures its own pointer to the record, because the answer to the question may come after
    // this item has closed or moved to another line.
    const auto report = [msg] {
        ChatCtrl::instance->reportChatByData(msg.get());
        showNotice(Texts::kReported);
    };
    // Roles with another label report at once; label 1 is asked first.
    if (MainRoleVo::instance->role_label != 1) return report();
    PopMsgParam ask{.btn_type = PopMsgParam::Buttons::CancelAndConfirm, .contens = lang[Texts::kReported] + "?"};
    // Button 1 is the confirming one of the pair; cancelling has no callback and so reports
    // nothing.
    ask.btn_callback[1] = report;
    sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG, ask);
}

}  // namespace game
