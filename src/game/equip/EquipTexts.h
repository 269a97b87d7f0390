// The forge's texts.
#pragma once

namespace game::EquipTexts {

inline constexpr int kRefineTitle = 894;
inline constexpr int kRefined = 895;
inline constexpr int kRefineCapped = 896;
inline constexpr int kNoRefineItem = 897;

inline constexpr int kGemUpgrade = 833;
inline constexpr int kGemReplace = 836;
inline constexpr int kGemRemove = 837;
/// (gem name)
inline constexpr int kGemInlaid = 870;
/// (gem name)
inline constexpr int kGemRemoved = 871;
/// (the opening tier, as a numeral)
inline constexpr int kGemSocketOpensAt = 872;

}  // namespace game::EquipTexts
