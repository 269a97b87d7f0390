// What any part of the game asks of the chat: to show its window, on a channel's tab or on a private talk, or to hide
// it, and to send a line on a channel. The chat hears the request; the one who asks needs nothing of the chat itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/fields/Int64.h"
#include "game/base/NoticeChannel.h"
#include "sys/Event.h"

namespace game {

/// Someone to talk with in private. A friend's relation record serves as one.
struct ChatPartner {
    Int64 rid;
    std::string name;
    int64_t lev = 0, icon = 0, sex = 0;
};

/// A request to show or hide the chat window; with a channel it selects that channel's tab, and on the private
/// channel with a partner it opens the talk with that partner.
struct ChatShow {
    bool show = false;
    std::optional<NoticeChannel> channel;
    std::optional<ChatPartner> partner;

    /// Shows the private tab on the talk with the partner.
    static ChatShow privateWith(ChatPartner partner) {
        return {.show = true, .channel = NoticeChannel::PRI_CHAT, .partner = std::move(partner)};
    }
};

}  // namespace game

namespace game::ChatEvent {

/// Shows or hides the chat window; the chat's links fire it with `{false}`.
inline constexpr sys::Event<ChatShow> SHOW_OR_HEAD_CHAT;
/// (channel, text): sends a line on a channel, such as a barrage; the text has been through the word filter.
inline constexpr sys::Event<NoticeChannel, std::string> SEND_ON_CHANNEL;

}  // namespace game::ChatEvent
