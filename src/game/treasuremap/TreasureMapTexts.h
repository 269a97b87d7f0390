// The texts of treasure-map digging, by id.
#pragma once

namespace game::TreasureMapTexts {

/// The dig bar's caption.
inline constexpr int kDigging = 2602;
inline constexpr int kGoThere = 2603;
inline constexpr int kDigHere = 2604;
inline constexpr int kRewardsHeading = 2606;
inline constexpr int kSpotHeading = 2607;
inline constexpr int kMapsHeld = 2608;

}  // namespace game::TreasureMapTexts
