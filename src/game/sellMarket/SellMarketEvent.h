// What the market's open tabs redraw on; each reads the market's model or is handed the listings.
#pragma once

#include "game/sellMarket/SellMarketModel.h"
#include "sys/Event.h"

namespace game::SellMarketEvent {

/// Listings have come for the buy tab: a category's, stored in the model, or the one linked listing, which is not.
inline constexpr sys::Event<MarketList> MARKET_LIST;
/// The player's own listings in the model have been replaced.
inline constexpr sys::Event<> SELF_SELL_LIST;
/// The server has answered one of the player's market operations with success: a listing put up, bought, shouted,
/// relisted or withdrawn. So the bag's unbound items may have changed.
inline constexpr sys::Event<> OPERATION_SUCCEEDED;

}  // namespace game::SellMarketEvent
