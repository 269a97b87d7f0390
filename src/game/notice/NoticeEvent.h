// How any feature tells the player something.
#pragma once

#include "game/notice/PopMsgParam.h"
#include "sys/Event.h"

namespace game::NoticeEvent {

inline constexpr sys::Event<PopMsgParam> SHOW_POP_PANEL_MSG;

}  // namespace game::NoticeEvent
