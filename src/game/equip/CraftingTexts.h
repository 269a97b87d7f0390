// The texts of the forge's synthesis tab and of its exchange shop.
#pragma once

namespace game::CraftingTexts {

/// (products that the materials afford)
inline constexpr int kAffordable = 854;
/// (colour, materials held, materials one product needs)
inline constexpr int kMaterialCount = 873;
inline constexpr int kTooFewMaterials = 867;
inline constexpr int kTooFewPoints = 898;

}  // namespace game::CraftingTexts
