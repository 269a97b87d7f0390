// What other features tell the chat.
#pragma once

#include <string>

#include "game/notice/NoticeChannel.h"
#include "sys/Event.h"

namespace game::ChatEvent {

/// (channel, undecoded text): a line without a sender.
inline constexpr sys::Event<NoticeChannel, std::string> ADD_MSG_TO_CHAT;

}  // namespace game::ChatEvent
