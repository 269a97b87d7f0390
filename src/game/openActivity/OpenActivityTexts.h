// The texts of the opening events, by id.
#pragma once

namespace game::OpenActivityTexts {

inline constexpr int kNotOpen = 290;          ///< A window of an event that does not run.
inline constexpr int kHundredIsBought = 728;  ///< The hundred-fold return, once bought.

}  // namespace game::OpenActivityTexts
