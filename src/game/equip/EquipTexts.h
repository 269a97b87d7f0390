// The forge's texts.
#pragma once

namespace game::EquipTexts {

inline constexpr int kTierTooLow = 294;    ///< The tier that the next strengthen level wants.
inline constexpr int kNameAndLevel = 823;  ///< A piece's name and strengthen level.
inline constexpr int kRate = 824;          ///< The chance of success, in percent.
inline constexpr int kCancelOneKey = 828;  ///< The one-key button while it runs.
inline constexpr int kStrengthFailed = 1257;
inline constexpr int kOneKey = 1258;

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

/// (the forge level)
inline constexpr int kForgeLevel = 841;
inline constexpr int kForgeAtTop = 847;
inline constexpr int kChooseStuff = 1253;
inline constexpr int kChooseDrawings = 1254;
inline constexpr int kChooseFirst = 1256;
inline constexpr int kChosenGone = 845;
inline constexpr int kSmeltPreciousStuff = 2406;
inline constexpr int kSmeltPreciousDrawings = 2407;

}  // namespace game::EquipTexts
