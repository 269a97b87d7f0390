/*
 * Turns a chat record into one laid-out text block, all in the constructor: the message is decoded
 * to markup, masked if a player sent it, replaced or flagged by the kind of its extra data,
 * prefixed with the name, and then measured. The flags, ids and sizes set on the way are what the
 * accessors hand out, and nothing here changes them later. A tap on a link comes back through
 * clickUrl, which passes it to ChatCtrl if checkCanTouch accepts the line's place.
 */
#include "game/chat/ChatRichTextItemView.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "data/cfg/NoticeData.h"
#include "engine/base/Strings.h"
#include "engine/scene/Sprite.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatWindowTexts.h"
#include "game/common/SensitiveWordsCtrl.h"
#include "game/notice/NoticeStrDecode.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

using enum NoticeChannel;
namespace ColorData = util::ColorData;

constexpr std::string_view kChatRichTextItemViewChatSheet = "res/newui/chat.csprite";
/// The room left for the badge of a channel that has none.
constexpr float kNoIconWidth = 80;
constexpr float kIconGap = 10;
/// A link counts only this far below the top of the bubble's root.
constexpr float kTouchMargin = 11;
constexpr size_t kMaxSpeechId = 64;
constexpr std::string_view kRedPacketImage = "<image csprite='chat.csprite' name='chat_17.png'></image>";
constexpr std::string_view kVoiceImage = "<image csprite='chat.csprite' name='record_s.png'></image>";

struct ChannelLook {
    std::string_view icon;
    std::string_view color;
};

// A record without a channel is looked up as the enum's zero value. Channels not listed get an
// empty icon name, which the constructor reads as no badge, and the ordinary chat colour.
ChannelLook lookOf(std::optional<NoticeChannel> channel) {
    switch (channel.value_or(NoticeChannel{})) {
        case MAP_CHAT: return {"chat_4.png", ColorData::CHAT_COLOR};
        case WORLD_CHAT: return {"chat_11.png", ColorData::CHAT_COLOR};
        case PRI_CHAT: return {"chat_6.png", ColorData::CHAT_COLOR};
        case GUILD_CHAT: return {"chat_12.png", ColorData::CHAT_GUILD_COLOR};
        case TEAM_CHAT: return {"chat_1.png", ColorData::CHAT_COLOR};
        case SYS_CHAT: return {"chat_10.png", ColorData::SYS_MSG_COLOR};
        case SYS_PROMPT: return {"chat_31.png", ColorData::SYS_MSG_COLOR};
        case SYS_NOTICE: return {"chat_9.png", ColorData::SYS_NOTICE_COLOR};
        default: return {{}, ColorData::CHAT_COLOR};
    }
}

/// The words of the red packet's notice row, which stand in for the line; none when the table lacks the row.
std::string redPacketText() {
    const auto* atom = config::NoticeData.DATA5.find("notice_guild_red_send");
    const auto* row = atom ? config::NoticeData.DATA1.find(atom->id) : nullptr;
    if (!row) return {};
    std::string text = row->contens;
    // Cuts out the row's argument slots, as nothing fills them here. The search starts over after
    // each cut and ends because a cut shortens the text by two.
    for (size_t slot; (slot = text.find("~s")) != std::string::npos;) text.erase(slot, 2);
    return text;
}

}  // namespace

// Accepts 1 to 64 ASCII letters, digits, underscores or hyphens. A slash, a dot or a space makes
// the id fail, and the constructor then shows the line as ordinary text.
bool isSpeechId(std::string_view id) {
    return !id.empty() && id.size() <= kMaxSpeechId && std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
    });
}

ChatRichTextItemView::ChatRichTextItemView(const ChatMsgRecord& record, bool channelFlag, float maxWidth, bool plain,
                                           bool warning) {
    const ChannelLook look = lookOf(record.channel);
    float iconWidth = 0;
    if (channelFlag && !look.icon.empty()) {
        _channelIcon = &add<engine::Sprite>(kChatRichTextItemViewChatSheet, look.icon);
        _channelIcon->setAnchorPoint({0, 1});
        iconWidth = _channelIcon->getContentSize().width;
    } else if (channelFlag) {
        iconWidth = kNoIconWidth;
    }

    // What players wrote keeps only the tokens that their lines may hold, and shows the rest as written.
    DecodedNotice decoded =
        record.hasSender() ? NoticeStrDecode::decodeChatText(record.msg) : NoticeStrDecode::strDecode(record.msg);
    std::string markup = std::move(decoded.markup);
    // Runs before the name and the packet or voice markup are put in, so those do not pass through
    // the word filter.
    if (record.hasSender() && SensitiveWordsCtrl::instance)
        markup = SensitiveWordsCtrl::instance->getString(markup).text;

    engine::Vec2 shift;
    const std::vector<std::string>& extra = decoded.extra;
    const std::string_view kind = extra.empty() ? std::string_view() : std::string_view(extra.front());
    if (kind == "guild_red") {
        _isHongBao = true;
        _hongbaoData = extra;
        // Brings the copy to four entries whatever the line held, so that index 3 exists for the
        // words: two entries gain two, six lose the last two.
        _hongbaoData.resize(4);
        _hongbaoData[3] = redPacketText();
        markup = util::escapeMarkup(_hongbaoData[3]) + std::string(kRedPacketImage);
    } else if (kind == "record" && extra.size() > 1 && isSpeechId(extra[1])) {
        _isRecord = true;
        _speechId = extra[1];
        markup = kVoiceImage;
    } else if (kind == "face_icon" && !plain && extra.size() > 2) {
        shift = {engine::parseNumber<float>(extra[1]).value_or(0), engine::parseNumber<float>(extra[2]).value_or(0)};
    } else if (kind == "mappos") {
        _isMappos = true;
    }

    const std::string name = util::escapeMarkup(record.name);
    if (!record.name.empty() && channelFlag) markup = fmt::format("[{}]:{}", name, markup);
    if (plain) markup = engine::replaceAll(markup, "url=", "xxx=");
    if (warning && !_isMappos && !_isRecord && !_isHongBao)
        markup = fmt::format("[{}]:<font color='#ff0000'>{}</font>", name, config::lang[ChatWindowTexts::kCovered]);

    _richText = &add<util::RichTextEx>(
        markup, util::MarkupStyle{.fontSize = kFontSize, .color = util::ColorTools::ConvertHexToRGB(look.color)});
    _richText->setAnchorPoint({0, 0});
    _richText->setPosition(iconWidth + kIconGap + shift.x, shift.y);
    if (decoded.hasUrl && !plain) _richText->setOpenUrlHandler([this](const std::string& url) { clickUrl(url); });

    // Text within the limit keeps its own width: at a limit of 445, 200 stays 200, while 600 is
    // wrapped and reported as 445. The height is read after this, since wrapping changes it, and
    // the badge, anchored at its top left, is then set level with the text's top.
    const float natural = _richText->getContentSize().width;
    if (natural > maxWidth) {
        _richText->setWrapWidth(maxWidth);
        _realWidth = maxWidth;
    } else {
        _realWidth = natural;
    }
    _height = _richText->getContentSize().height;
    if (_channelIcon) _channelIcon->setPosition(0, _height);
}

bool ChatRichTextItemView::checkCanTouch() const {
    const engine::Node* container = getParent();
    const engine::Node* root = container ? container->getParent() : nullptr;
    if (!root) return false;
    // Adding the container's offset puts the line in the root's space. With a root 100 high the
    // limit is 89, so a line at 88 takes taps and one at 89 does not.
    return getPosition().y + container->getPosition().y < root->getContentSize().height - kTouchMargin;
}

void ChatRichTextItemView::clickUrl(const std::string& url) const {
    if (checkCanTouch()) ChatCtrl::instance->decodeChatUrl(url);
}

}  // namespace game
