// The texts of the gift bag, recharge, total charge and points pages of the event hall, by id.
#pragma once

namespace game::ChargePageTexts {

/// (price) The question before a gift bag is bought.
inline constexpr int kConfirmBag = 725;
/// (amount) How much has been recharged, on a daily recharge row.
inline constexpr int kRecharged = 3031;
/// Followed by a price: a bag's list price, and its sale price.
inline constexpr int kListPrice = 3629;
inline constexpr int kSalePrice = 3630;
/// Followed by "left/limit": the purchases left of a bag.
inline constexpr int kPurchasesLeft = 3633;
/// (points) The player's points.
inline constexpr int kMyPoints = 3639;
/// (points) What a points reward takes.
inline constexpr int kPointsNeeded = 3640;
/// (left, limit) The claims left of a points reward.
inline constexpr int kClaimsLeft = 3641;
/// (claims made, limit) Today's claims of a recharge or consume gift.
inline constexpr int kClaimsToday = 3663;
/// (amount) What one claim of a recharge gift takes, and the amount recharged today.
inline constexpr int kPerRecharge = 3664;
inline constexpr int kRechargedSoFar = 3665;
/// (amount) The same for a consume gift.
inline constexpr int kSpentSoFar = 3677;
inline constexpr int kPerSpending = 3678;

}  // namespace game::ChargePageTexts
