// The texts of the lovers' counter, by id.
#pragma once

namespace game::LoverTexts {

/// (price) A goods' price.
inline constexpr int kPrice = 3656;
/// (left, limit) Purchases left of a row.
inline constexpr int kLeft = 3657;
/// (days) How long the bond has lasted.
inline constexpr int kDays = 3660;
/// (intimacy)
inline constexpr int kIntimacy = 3661;
/// (name) The partner.
inline constexpr int kPartner = 3662;
/// (price) The question before a purchase.
inline constexpr int kConfirmBuy = 3671;

}  // namespace game::LoverTexts
