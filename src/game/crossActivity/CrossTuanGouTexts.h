// The texts of the cross-server group buy, by id.
#pragma once

namespace game::CrossTuanGouTexts {

/// Before the full price and the price paid.
inline constexpr int kFullPrice = 3629;
inline constexpr int kPrice = 3630;
/// Beneath a milestone: the buyers it needs.
inline constexpr int kBuyers = 3002;
/// Asks before a purchase for yuanbao, with the price.
inline constexpr int kConfirmBuy = 3003;
/// The purchases of the group on all servers.
inline constexpr int kTotal = 5301;

}  // namespace game::CrossTuanGouTexts
