// The texts of the collection's group pages and transformation page, by id.
#pragma once

namespace game::FashionPageTexts {

/// The heading of an activated appearance's details.
inline constexpr int kActivated = 1368;
inline constexpr int kNotActivated = 1372;
/// (level, experience, experience that fills the level)
inline constexpr int kLevelExp = 1363;
/// (the level's bonus)
inline constexpr int kLevelBonus = 1364;
/// (the next level's bonus)
inline constexpr int kNextLevelBonus = 1365;
/// (quality colour, item name, held, needed): the transformation's cost line.
inline constexpr int kCostLine = 295;
/// The bag lacks the activation cost.
inline constexpr int kNotEnough = 1353;

}  // namespace game::FashionPageTexts
