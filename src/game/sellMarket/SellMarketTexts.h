// The texts of the player market, by id.
#pragma once

namespace game::SellMarketTexts {

inline constexpr int kRefresh = 701;  ///< The refresh button while it rests, before the seconds left.
inline constexpr int kPriceLabel = 705;
inline constexpr int kUnitPrice = 708;  ///< "%s": the price of one piece.
inline constexpr int kTotal = 709;      ///< "%s": the price of the whole listing.
inline constexpr int kTimeLeft = 713;   ///< "%s": the time until the listing expires.
inline constexpr int kExpired = 714;
inline constexpr int kRelist = 715;
inline constexpr int kConfirmWithdraw = 716;
inline constexpr int kConfirmBuy = 718;   ///< "%s" three times: the total, the item's name and the count.
inline constexpr int kConfirmSell = 719;  ///< "%s" three times: the total, the item's name and the count.
inline constexpr int kNotANumber = 720;
inline constexpr int kNothingChosen = 721;
inline constexpr int kBadPrice = 722;
inline constexpr int kBadCount = 723;
inline constexpr int kShout = 724;  ///< The shout button, before the seconds left while it rests.

}  // namespace game::SellMarketTexts
