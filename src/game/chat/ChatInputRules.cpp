/*
 * Works only on what the caller passes in and on the channel config table, and keeps nothing
 * between calls. checkTalk weighs one send against the channel's row and the player's state, while
 * the other functions rewrite the typed text. convertFaceCodes writes the very braces that
 * stripTokenBraces removes, so any stripping has to come before the conversion, or the face tokens
 * are broken.
 */
#include "game/chat/ChatInputRules.h"

#include <algorithm>

#include "data/cfg/ChatData.h"
#include "engine/base/Strings.h"

namespace game {
namespace {

constexpr int kVipTooLow = 13;
constexpr int kNoGuild = 14;
constexpr int kNoTeam = 15;
constexpr int kTooSoon = 18;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The face that a code names: its first run of digits, or nothing.
std::optional<std::string_view> faceDigits(std::string_view inner) {
    // Text around the first run is ignored: "b12c3" gives "12".
    const auto first = std::find_if(inner.begin(), inner.end(), isDigit);
    if (first == inner.end()) return std::nullopt;
    const auto last = std::find_if_not(first, inner.end(), isDigit);
    return std::string_view(first, last);
}

std::optional<int> faceId(std::string_view digits) {
    int id = 0;
    for (const char c : digits) {
        // Tested before each further digit, so id peaks at 1,000,009, well inside an int.
        if (id > 100'000) return std::nullopt;  // no face has such a number; keep clear of overflow
        id = id * 10 + (c - '0');
    }
    return id;
}

}  // namespace

std::optional<TalkRefusal> checkTalk(const TalkState& state) {
    // A channel without a row has neither a VIP level nor a cooldown; the guild and team rules
    // still hold. The first failed check decides which refusal the player sees.
    const config::ChatChannelRow* rule = config::ChatData.DATA2.find(static_cast<int>(state.channel));
    if (rule && state.vipLev < rule->lev) return TalkRefusal{kVipTooLow, rule->lev};
    if (state.channel == NoticeChannel::GUILD_CHAT && !state.inGuild) return TalkRefusal{kNoGuild};
    if (state.channel == NoticeChannel::TEAM_CHAT && !state.inTeam) return TalkRefusal{kNoTeam};
    // A gap equal to the cooldown passes: with cd 10 and a last send at 100, 109 is refused and
    // 110 goes through.
    if (rule && state.lastSend != 0 && state.now - state.lastSend < rule->cd) return TalkRefusal{kTooSoon};
    return std::nullopt;
}

std::string convertFaceCodes(std::string_view text, const std::function<bool(int)>& isLocked) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('[', at);
        if (open == std::string_view::npos) break;
        // A code is "[" and one or more characters that are neither "." nor "]", then "]".
        const size_t close = text.find_first_of(".]", open + 1);
        // Only the "[" is given up, so a code further on is still found: "[.[3]" becomes
        // "[.{fi,3}".
        if (close == std::string_view::npos || text[close] != ']' || close == open + 1) {
            out.append(text.substr(at, open + 1 - at));
            at = open + 1;
            continue;
        }
        out.append(text.substr(at, open - at));
        const std::string_view code = text.substr(open, close + 1 - open);
        const std::optional<std::string_view> digits = faceDigits(code.substr(1, code.size() - 2));
        const std::optional<int> id = digits ? faceId(*digits) : std::nullopt;
        if (id && !isLocked(*id)) {
            out += "{fi,";
            out.append(*digits);
            out += '}';
        } else {
            out.append(code);
        }
        at = close + 1;
    }
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

PickedItem appendPickedItem(std::string_view typed, std::string_view name, size_t maxChars) {
    // Counting and cutting in code points keeps the cut from splitting a UTF-8 sequence. With 8
    // characters typed, a name of 5 and a limit of 10, the first 2 of the name stay and linked is
    // false.
    std::u32string joined = engine::toCodePoints(typed);
    joined += engine::toCodePoints(name);
    const bool fits = joined.size() <= maxChars;
    if (!fits) joined.resize(maxChars);
    return {engine::toUtf8(joined), fits};
}

std::string stripTokenBraces(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    std::copy_if(typed.begin(), typed.end(), std::back_inserter(out), [](char c) { return c != '{' && c != '}'; });
    return out;
}

}  // namespace game
