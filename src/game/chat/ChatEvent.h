// What the chat tells its window. What other parts of the game ask of the chat is in `game/notice/ChatShow.h`.
#pragma once

#include <string>

#include "game/base/NoticeChannel.h"
#include "game/chat/ChatMsgRecord.h"
#include "game/notice/ChatShow.h"
#include "sys/Event.h"

namespace game::ChatEvent {

// The chat window's side: it hears these while it is open.

/// (line): a drained line, whether or not a tab keeps it; the strip of the main screen shows it if its settings let
/// it through.
inline constexpr sys::Event<ChatMsgPtr> MAIN_LIST_MSG_ADDED;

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
/// (partner, select, quiet): the player has asked for a partner's head; it is chosen when `select` is set, and a new
/// one marks the private tab unless `quiet` is set.
inline constexpr sys::Event<ChatPartner, bool, bool> ADD_SILIAO_HEAD;
/// (partner): the player has taken the partner's head off the private tab.
inline constexpr sys::Event<ChatPartner> DELETE_SILIAO_HEAD;

// The console's side.

/// (text): the server's answer to a console command; the open console shows it.
inline constexpr sys::Event<std::string> GM_RESULT;

}  // namespace game::ChatEvent
