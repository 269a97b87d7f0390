/*
 * Turns a notice text with ~s slots and its tokens into markup for a rich text, together with a
 * flag for links and a list of extra fields. NoticeToken splits one token into fields, and
 * NoticeTokens::fill hands the list to a Filler, which serves the slots from left to right and
 * picks a rendering by tag. Tokens come off the front of a span, and a handler link runs a nested
 * Filler on that same span, so the order of taking and rendering matters. A missing configuration
 * row leads to an empty or shorter text, not to a failure.
 */
#include "game/notice/NoticeTokens.h"

#include <algorithm>

#include "data/cfg/BelongBossData.h"
#include "data/cfg/ChatData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "data/cfg/NoticeData.h"
#include "data/cfg/WorldBossData.h"
#include "data/map/GridPos.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/notice/NoticeTexts.h"
#include "util/ColorTools.h"
#include "util/Markup.h"

namespace game {
namespace {

using config::NoticeData;
using util::ColorTools::GetColorByQuantity;
namespace ColorData = util::ColorData;

constexpr size_t npos = std::string_view::npos;
/// The handler link that is never shown.
constexpr int kSilentHandler = 8;

/// What stands inside each pair of square brackets.
std::vector<std::string_view> bracketGroups(std::string_view text) {
    std::vector<std::string_view> groups;
    while (true) {
        const size_t open = text.find('[');
        const size_t close = text.find(']', open);
        // Without an opening bracket open is npos, and a search from there finds nothing, so this
        // one test covers either missing bracket. [1;0;2],[3;0;1] gives 1;0;2 and 3;0;1. The
        // groups are views into the caller's text, which has to outlive them.
        if (close == npos) return groups;
        groups.push_back(text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
}

std::string colored(std::string_view text, std::string_view color) {
    return fmt::format("<font color='{}'>{}</font>", color, text);
}

std::string link(std::string_view text, std::string_view url, std::string_view color = ColorData::CHAT_COLOR,
                 bool underline = true) {
    return fmt::format("<font {}color='{}' url={}>{}</font>", underline ? "underline=true " : "", color, url, text);
}

const config::ItemRow* findItem(std::string_view baseId) {
    // Text that is not a number is looked up as -1, so that one null test covers both a malformed
    // and an unknown id.
    const auto* item = config::ItemData.DATA1.find(engine::parseNumber<int64_t>(engine::trim(baseId)).value_or(-1));
    if (!item) engine::logWarning("字符串格式化失败，物品表不存在id为{}的物品", baseId);
    return item;
}

std::string shownItem(const NoticeToken& token) {
    const auto* item = findItem(token[2]);
    if (!item) return {};
    return link(fmt::format("[{}]", item->name), fmt::format("item_show,{}", token[1]),
                GetColorByQuantity(item->color));
}

std::string items(const NoticeToken& token) {
    std::string markup;
    for (const std::string_view group : bracketGroups(token[1])) {
        const auto parts = engine::split(group, ";");  // base id, bind flag, count
        const auto* item = findItem(parts.front());
        // An unknown item ends the list, but the items before it stay.
        if (!item) break;

        // Equipment shows no count, and a missing or unreadable one becomes 0, which drops the x
        // part but still goes into the link. For an item named Ore with base id 101, the group
        // 101;0;3 gives the text [Ore] x 3 and the link item,101,3.
        const bool isCounted = parts.size() > 2 && item->group != config::ITEMTYPE_EQUIP;
        const int64_t count = isCounted ? engine::parseNumber<int64_t>(engine::trim(parts[2])).value_or(0) : 0;
        std::string text = fmt::format("{}[{}]", markup.empty() ? "" : "，", item->name);
        if (count > 0) text += fmt::format(" x {}", count);
        markup += link(text, fmt::format("item,{},{}", item->base_id, count), GetColorByQuantity(item->color), false);
    }
    return markup;
}

/// On the maps of bosses, the place is named after the boss that the token's last field picks.
std::string placeName(const config::SceneRow& scene, const NoticeToken& token) {
    constexpr size_t kBossField = 5;
    // A null boss falls back to the scene's own name, so a last field that is absent or matches no
    // row still gives a place.
    const auto named = [&](int textId, const auto* boss) {
        return boss ? config::lang.format(textId, boss->boss_name) : scene.name;
    };
    const auto& realms = config::BelongBossData;
    using enum config::SceneType;
    switch (scene.type) {
        case WORLD_BOSS: return named(NoticeTexts::kWorldBoss, token.rowAt(kBossField, config::WorldBossData.DATA1));
        case MIJING_BOSS: return named(NoticeTexts::kSecretRealm, realms.DATA1.find(token[kBossField]));
        case MOJING_BOSS: return named(NoticeTexts::kDemonRealm, realms.DATA2.find(token[kBossField]));
        case HUANJING_BOSS: return named(NoticeTexts::kIllusionRealm, realms.DATA3.find(token[kBossField]));
        default: return scene.name;
    }
}

/// One pass over the slots of a text. It takes its tokens off the front of a list that it may share.
class Filler {
public:
    // The span is held by reference, so a token taken by this pass is gone for the pass that
    // started it too.
    explicit Filler(std::span<const NoticeToken>& tokens) : _tokens(tokens) {}

    // Callable on a temporary alone, because it moves the result out and leaves the Filler spent.
    DecodedNotice fill(std::string_view text) && {
        for (size_t slot; (slot = text.find(NoticeTokens::kSlot)) != npos;) {
            _result.markup += text.substr(0, slot);
            text.remove_prefix(slot + NoticeTokens::kSlot.size());
            // The slot mark is dropped even when no token is left: with the single token str,Ann
            // the text "~s beats ~s!" becomes "Ann beats !".
            if (_tokens.empty()) continue;
            const NoticeToken& token = _tokens.front();
            // The token must leave the list before it is rendered: handlerLink makes a slot for
            // each token still there, so a handler left in would be rendered inside its own link
            // without end. The reference stays valid, since the span does not own the tokens.
            _tokens = _tokens.subspan(1);
            _result.markup += render(token);
        }
        _result.markup += text;
        return std::move(_result);
    }

private:
    std::string render(const NoticeToken& token) {
        const std::string_view tag = token.tag();
        // Set from the tag alone, so it holds even if the token then shows as nothing. The open
        // and map tags set it in their own methods, after their checks.
        if (tag == "role" || tag == "item_show" || tag == "item" || tag == "handle") _result.hasUrl = true;

        // str,Hello,4 takes the colour for 4, while str,Hello falls to the next line and stays
        // plain.
        if (tag == "str" && token.numberAt(2)) return colored(token[1], GetColorByQuantity(*token.numberAt(2)));
        if (tag == "str" || tag == "num") return std::string(token[1]);
        // The name is escaped so that a < in it shows as a character and starts no tag.
        if (tag == "role") return colored(util::escapeMarkup(token[3]), ColorData::PLAYER_NAME_COLOR);
        if (tag == "item_show") return shownItem(token);
        if (tag == "item") return items(token);
        if (tag == "open") return openLink(token);
        if (tag == "handle") return handlerLink(token);
        if (tag == "role_pos" || tag == "mappos") return mapLink(token);
        if (tag == "fi") return face(token);
        // These tokens show nothing; their fields are kept for the caller, the first one winning.
        // mapLink replaces extra and face overwrites its first three entries, so the order of the
        // tokens decides what is left.
        if ((tag == "guild_red" || tag == "record") && _result.extra.empty()) _result.extra = token.fields();
        return {};
    }

    std::string openLink(const NoticeToken& token) {
        const auto* row = token.rowAt(1, NoticeData.open);
        if (!row) {
            engine::logWarning("！！！！！！！！！！NoticeData中open页签并该数据 {}", token[1]);
            return {};
        }
        _result.hasUrl = true;
        // Without deply the name shows as plain text. With type 1, kind 2 and id 7 the link is
        // open,1,2,7, and an arg of 9 adds a fifth field.
        if (!row->deply) return row->str;
        std::string url = fmt::format("open,{},{},{}", row->type, row->deply->kind, row->deply->id);
        if (row->deply->arg) url += fmt::format(",{}", *row->deply->arg);
        return link(row->str, url);
    }

    /// All the tokens that follow are the link's arguments.
    std::string handlerLink(const NoticeToken& token) {
        const auto* row = token.rowAt(1, NoticeData.handler);
        if (!row || token.numberAt(1) == kSilentHandler) return {};
        std::string url = "handle," + row->type;
        // The nested fill below puts the remaining tokens into these slots: with a type of join
        // and the tokens str,5 and str,8, the link is handle,join,5,8. In the markup the link
        // stands before the shown text, so its slots are served first. Afterwards the shared list
        // is empty, and later slots of the outer text show as nothing.
        for (size_t i = 0; i < _tokens.size(); ++i) url.append(",").append(NoticeTokens::kSlot);
        return Filler(_tokens).fill(link(row->str, url)).markup;
    }

    std::string mapLink(const NoticeToken& token) {
        const auto* scene = token.rowAt(2, config::MapData.scene);
        const auto x = engine::parseNumber<float>(token[3]);
        const auto y = engine::parseNumber<float>(token[4]);
        // The map id and the extra value go into the link as they stand, so nothing there may end or add an attribute.
        const auto isPlain = [](std::string_view field) { return field.find_first_of("<>'\" =&") == npos; };
        if (!scene || !x || !y || !isPlain(token[1]) || !isPlain(token[5])) return {};

        // The result is touched after the checks, so a token that fails them leaves hasUrl and
        // extra as they were. The coordinates arrive in pixels, but both the text and the link
        // carry the grid cell.
        _result.hasUrl = true;
        _result.extra = {"mappos"};
        const auto cell = config::GridPos::ofPixel({*x, *y});
        return link(fmt::format("{} ({},{})", placeName(*scene, token), cell.x, cell.y),
                    fmt::format("map,{},{},{},{},{}", token[1], token[2], cell.x, cell.y, token[5]),
                    ColorData::MAP_POS_COLOR);
    }

    std::string face(const NoticeToken& token) {
        const auto* row = token.rowAt(1, config::ChatData.DATA1);
        if (!row) return fmt::format("[{}]", token[1]);
        if (row->fix_pos) {
            const std::array offset{std::string("face_icon"), std::to_string(row->fix_pos->x),
                                    std::to_string(row->fix_pos->y)};
            // The list may grow to three entries but is never cut: an empty one becomes face_icon,
            // x, y, while one of five fields keeps its last two.
            _result.extra.resize(std::max(_result.extra.size(), offset.size()));
            std::ranges::copy(offset, _result.extra.begin());
        }
        return fmt::format(
            " <animation csprite='res/newui/faceIcon.csprite' name='chatFace{}' startFrame={} endFrame={} delay={} "
            "width={} height={}/>",
            row->id, row->sframe, row->eframe, row->delay, row->width, row->height);
    }

    std::span<const NoticeToken>& _tokens;
    DecodedNotice _result;
};

}  // namespace

NoticeToken::NoticeToken(std::string_view inside) {
    std::string text(inside);
    for (const std::string_view group : bracketGroups(inside)) {
        // Swapping a comma for a semicolon keeps the length, so a group's offset in inside is also
        // its place in the copy. item,[101,0,3] becomes item,[101;0;3] and splits into two fields;
        // items later takes the second apart at the semicolons.
        const auto first = text.begin() + (group.data() - inside.data());
        std::replace(first, first + std::ssize(group), ',', ';');
    }
    for (const std::string_view field : engine::split(text, ",")) _fields.emplace_back(field);
}

std::string_view NoticeToken::operator[](size_t index) const {
    return index < _fields.size() ? _fields[index] : std::string_view();
}

std::optional<int64_t> NoticeToken::numberAt(size_t index) const {
    return engine::parseNumber<int64_t>(engine::trim((*this)[index]));
}

DecodedNotice NoticeTokens::fill(std::string_view text, std::span<const NoticeToken> tokens) {
    // tokens is this function's own copy of the span, so taking from it leaves the caller's list
    // whole.
    return Filler(tokens).fill(text);
}

}  // namespace game
