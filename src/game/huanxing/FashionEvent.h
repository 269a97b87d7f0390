// What happens to the collection of appearances.
#pragma once

#include "sys/Event.h"

namespace game::FashionEvent {

/// (appearance id)
inline constexpr sys::Event<int> ACT_FASHION_SUCCESS;

}  // namespace game::FashionEvent
