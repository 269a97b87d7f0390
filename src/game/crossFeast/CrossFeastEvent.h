// What the feast's controller announces after it has stored a counter that the server sent.
#pragma once

#include "sys/Event.h"

namespace game::CrossFeastEvent {

inline constexpr sys::Event<> SYNC_EXP;
inline constexpr sys::Event<> SYNC_TOTAL_ITEM_NUM;
inline constexpr sys::Event<> SYNC_TODAY_ITEM_NUM;
inline constexpr sys::Event<> SYNC_TOTAL_FEAST_NUM;
inline constexpr sys::Event<> SYNC_TODAY_FEAST_NUM;
inline constexpr sys::Event<> SYNC_REMAINING_NUM;

}  // namespace game::CrossFeastEvent
