// What happens in courtship and marriage.
#pragma once

#include "sys/Event.h"

namespace game::MarryEvent {

/// (the number of confessions that wait)
inline constexpr sys::Event<int> EXPRESS_RECEIVE_INFO;
/// (the number of gifts of flowers that wait)
inline constexpr sys::Event<int> RECEIVE_GLAMOUR_INFO;
/// A proposal has come or has been answered.
inline constexpr sys::Event<> MARRY_RECEIVE_INFO;
/// The same for a request for divorce.
inline constexpr sys::Event<> DIVORCE_RECEIVE_INFO;
/// The partner's count of couple dungeon entries has come; the dungeon controller holds it.
inline constexpr sys::Event<> SYNC_PARTNER_FUBEN_TIMES;
/// The bond's overview has come, or its intimacy has changed: `MarryCtrl::getOverData`.
inline constexpr sys::Event<> GET_OVER_INFO;

}  // namespace game::MarryEvent
