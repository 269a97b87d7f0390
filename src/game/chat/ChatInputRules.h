// What the chat's input bar decides before a line leaves: whether the player may talk on a channel now, how typed faces
// become tokens, and which items picked from the bag stay linked. Free of screens, so that the window and the tests
// share one version.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/NoticeChannel.h"

namespace game {

/// What the talk check looks at.
struct TalkState {
    NoticeChannel channel = NoticeChannel::WORLD_CHAT;
    int vipLev = 0;
    bool inGuild = false;
    bool inTeam = false;
    int64_t now = 0;       ///< The server's time, in seconds.
    int64_t lastSend = 0;  ///< The one stamp of all channels; 0 before the first send.
};

/// Why a line may not leave: the text id of the refusal, and for the VIP rule the level it asks for.
struct TalkRefusal {
    int text = 0;
    int vipNeeded = 0;
};

/// Nothing when the player may send on `state.channel` now. The private channel knows no guild or team rule.
std::optional<TalkRefusal> checkTalk(const TalkState& state);

/// Replaces each face code such as "[3]" or "[b12]" by its token "{fi,3}", unless the face is locked for the player.
/// Codes without digits or with a full stop stay as typed.
std::string convertFaceCodes(std::string_view text, const std::function<bool(int)>& isLocked);

/// The input after a pick: `typed` followed by the name, cut to `maxChars` characters. The link is kept only when the
/// whole name fits, so that a cut name never stands for an item.
struct PickedItem {
    std::string input;
    bool linked = false;
};
PickedItem appendPickedItem(std::string_view typed, std::string_view name, size_t maxChars);

/// What the player typed, made safe to send: braces would open tokens that only the client itself writes.
std::string stripTokenBraces(std::string_view typed);

}  // namespace game
