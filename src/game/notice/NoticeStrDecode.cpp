#include "game/notice/NoticeStrDecode.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/cfg/NoticeData.h"
#include "engine/base/Strings.h"
#include "game/notice/NoticeTokens.h"
#include "util/Markup.h"

namespace game::NoticeStrDecode {
namespace {

using config::NoticeData;

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view kFaceOpener = "{fi,";

/// Takes everything up to the end of the next token off `text`, and gives what stood before it and what was inside it.
std::optional<std::pair<std::string_view, std::string_view>> popToken(std::string_view& text) {
    size_t open = text.find('{');
    while (open != npos && text.substr(open).starts_with("{}")) open = text.find('{', open + 1);
    const size_t close = text.find('}', open);
    if (close == npos) return std::nullopt;

    const std::pair pieces{text.substr(0, open), text.substr(open + 1, close - open - 1)};
    text.remove_prefix(close + 1);
    return pieces;
}

/// The same for a token that ends at a dot too, as template references and the parts of a composed notice do.
std::optional<std::string_view> popShortToken(std::string_view& text) {
    for (size_t open; (open = text.find('{')) != npos;) {
        text.remove_prefix(open + 1);
        const std::string_view inside = text.substr(0, text.find_first_of(".}"));
        text.remove_prefix(inside.size());
        if (!inside.empty()) return inside;
    }
    return std::nullopt;
}

const std::string* findTemplate(std::string_view text) {
    const NoticeToken token(popShortToken(text).value_or(""));
    if (token.tag() == "mail") {
        const auto* row = token.rowAt(1, NoticeData.DATA4);
        return row ? &row->contens : nullptr;
    }
    if (token.tag() != "notice") return nullptr;
    const auto* atom = NoticeData.DATA5.find(token[1]);
    const auto* row = atom ? NoticeData.DATA1.find(atom->id) : token.rowAt(1, NoticeData.DATA1);
    return row ? &row->contens : nullptr;
}

void addChannels(std::string_view field, std::vector<NoticeChannel>& channels) {
    if (field.starts_with('[')) {
        channels.clear();
        field = field.substr(1, field.find(']') - 1);
    }
    for (const std::string_view piece : engine::split(field, ";")) {
        const auto number = engine::parseNumber<uint8_t>(engine::trim(piece));
        if (number && channels.size() < kMaxChannels) channels.push_back(static_cast<NoticeChannel>(*number));
    }
}

/// Where the next face token of a player's line begins, and its length; none when there is no more.
std::optional<std::pair<size_t, size_t>> findFace(std::string_view text) {
    for (size_t open = text.find(kFaceOpener); open != npos; open = text.find(kFaceOpener, open + 1)) {
        const size_t digits = open + kFaceOpener.size();
        const size_t close = text.find_first_not_of("0123456789", digits);
        if (close != npos && close > digits && text[close] == '}') return std::pair{open, close + 1 - open};
    }
    return std::nullopt;
}

/// Where the next token of a player's line begins whose tag is one of `tags`, and its length.
std::optional<std::pair<size_t, size_t>> findToken(std::string_view text, std::span<const std::string_view> tags) {
    for (size_t open = text.find('{'); open != npos; open = text.find('{', open + 1)) {
        const size_t close = text.find_first_of("{}", open + 1);
        if (close == npos) return std::nullopt;
        if (text[close] == '{') continue;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        if (std::ranges::count(tags, inside.substr(0, inside.find(','))) > 0) return std::pair{open, close + 1 - open};
    }
    return std::nullopt;
}

/// Each token is filled alone, so that a "~s" that the player wrote stays a part of the words.
DecodedNotice decodeTokensOnly(std::string_view text, std::span<const std::string_view> tags) {
    DecodedNotice decoded;
    size_t tokens = 0;
    while (const auto found = findToken(text, tags)) {
        decoded.markup += util::escapeMarkup(text.substr(0, found->first));
        const std::string_view token = text.substr(found->first, found->second);
        text.remove_prefix(found->first + found->second);
        if (++tokens > kMaxTokens) {
            decoded.markup += util::escapeMarkup(token);
            continue;
        }
        const NoticeToken parsed(token.substr(1, token.size() - 2));
        DecodedNotice shown = NoticeTokens::fill(NoticeTokens::kSlot, std::span(&parsed, 1));
        decoded.markup += shown.markup;
        decoded.hasUrl = decoded.hasUrl || shown.hasUrl;
        if (decoded.extra.empty()) decoded.extra = std::move(shown.extra);
    }
    decoded.markup += util::escapeMarkup(text);
    return decoded;
}

}  // namespace

DecodedNotice strDecode(std::string_view text) {
    const std::string* configured = findTemplate(text);
    if (configured) popToken(text);

    std::string slots;
    std::vector<NoticeToken> tokens;
    while (const auto pieces = popToken(text)) {
        slots.append(pieces->first).append(NoticeTokens::kSlot);
        if (tokens.size() < kMaxTokens) tokens.emplace_back(pieces->second);
    }
    slots.append(text);
    if (configured) slots = *configured;

    DecodedNotice decoded = tokens.empty() ? DecodedNotice{std::move(slots)} : NoticeTokens::fill(slots, tokens);
    // The format lets "|" stand for a dot.
    std::ranges::replace(decoded.markup, '|', '.');
    return decoded;
}

DecodedNotice decodePlayerText(std::string_view text) {
    DecodedNotice decoded;
    size_t faces = 0;
    while (const auto face = findFace(text)) {
        decoded.markup += util::escapeMarkup(text.substr(0, face->first));
        const std::string_view token = text.substr(face->first, face->second);
        text.remove_prefix(face->first + face->second);
        if (++faces > kMaxTokens) {
            decoded.markup += util::escapeMarkup(token);
            continue;
        }
        // Each face is filled alone, so that a "~s" that the player wrote stays a part of the words.
        const NoticeToken parsed(token.substr(1, token.size() - 2));
        DecodedNotice shown = NoticeTokens::fill(NoticeTokens::kSlot, std::span(&parsed, 1));
        decoded.markup += shown.markup;
        if (decoded.extra.empty()) decoded.extra = std::move(shown.extra);
    }
    decoded.markup += util::escapeMarkup(text);
    return decoded;
}

DecodedNotice decodeChatText(std::string_view text) {
    static constexpr std::array<std::string_view, 5> kChatTags{"fi", "mappos", "record", "item_show", "guild_red"};
    return decodeTokensOnly(text, kChatTags);
}

ComposedNotice readComposed(std::string_view text) {
    ComposedNotice notice;
    while (const auto inside = popShortToken(text)) {
        const NoticeToken token(*inside);
        if (token.tag() == "style") addChannels(token[1], notice.channels);
        if (token.tag() == "content") notice.content = token[1].empty() ? "" : engine::split(*inside, ",")[1];
    }
    return notice;
}

}  // namespace game::NoticeStrDecode
