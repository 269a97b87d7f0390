// The texts of the flower screens, by id.
#pragma once

namespace game::FlowerTexts {

inline constexpr int kIntimacy = 3354;  ///< "%s": the flower's intimacy.
inline constexpr int kCharm = 3355;     ///< "%s": its charm.
inline constexpr int kHeld = 3356;      ///< "%s": how many the player holds.
inline constexpr int kGift = 3357;      ///< Giver, receiver, flower.
inline constexpr int kGive = 3399;
inline constexpr int kReceived = 3447;  ///< Colour, giver, colour, flower.

}  // namespace game::FlowerTexts
