// What happens in meditation and double cultivation.
#pragma once

#include "sys/Event.h"

namespace game::SitEvent {

/// The nearby players who could be partners have been stored.
inline constexpr sys::Event<> UPDATE_LIST;
/// The moment the present meditation began has been stored.
inline constexpr sys::Event<> UPDATE_TIME;
/// An invitation has come, or one has been answered.
inline constexpr sys::Event<> UPDATE_ANSWER_DOUBLE_LIST;

}  // namespace game::SitEvent
