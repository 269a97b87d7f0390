// What happens to the shop's lists and purchases.
#pragma once

#include "data/proto/proto_121.h"
#include "sys/Event.h"

namespace game::ShopEvent {

/// (whole list): true when a shop's whole list arrived, false for a stock change or a purchase made.
inline constexpr sys::Event<bool> UPDATE_DATA;
/// (shop type 3 to 6, shown): the red dot of that shop's tab.
inline constexpr sys::Event<int, bool> RED_POINT;
/// (reply): a purchase was answered while an automatic quick purchase waited, whichever purchase it answers.
inline constexpr sys::Event<proto::U12104> AUTO_BUY_RESULT;
/// A quick purchase cannot be made; callers with an automatic box stop their loop.
inline constexpr sys::Event<> BUY_FAIL;
/// One of the currencies that the shops take has changed; the open shop redraws what the player has and can buy.
inline constexpr sys::Event<> CURRENCY_CHANGE;

}  // namespace game::ShopEvent
