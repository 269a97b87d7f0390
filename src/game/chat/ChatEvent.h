// What other features tell the chat, and what the chat tells its window.
#pragma once

#include <optional>
#include <string>

#include "game/chat/ChatMsgRecord.h"
#include "game/notice/NoticeChannel.h"
#include "sys/Event.h"

namespace game {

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

// The chat window's side: it hears these while it is open.

/// (line): a channel line has joined its tab's list in the model; the window adds its bubble.
inline constexpr sys::Event<ChatMsgPtr> CHANNEL_MSG_ADDED;
/// (partner, line): a private line has joined its talk in the model.
inline constexpr sys::Event<Int64, ChatMsgPtr> PRIVATE_MSG_ADDED;
/// (request): the window slides in, on the tab or talk that the request names, if any.
inline constexpr sys::Event<ChatShow> SHOW_CHAT_PANEL;
/// The window slides out; the strip comes back by itself.
inline constexpr sys::Event<> HIDE_CHAT_PANEL;
/// (partner): the server names a friend whom the player talked with; the window adds a head unless there is one.
inline constexpr sys::Event<ChatPartner> CREATE_SILIAO_HEAD;

}  // namespace game::ChatEvent
