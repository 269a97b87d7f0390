// The texts of the item exchange page, by id.
#pragma once

namespace game::ExchangeTexts {

/// (exchanges left) The limit of a row of limit kind 1.
inline constexpr int kLeftInAll = 3616;
/// (exchanges left) The limit of a row of any other kind.
inline constexpr int kLeftToday = 3624;

}  // namespace game::ExchangeTexts
