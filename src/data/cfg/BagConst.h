// The numbers of the item format that client and server share. The item groups are in ItemData.h.
#pragma once

namespace config {

inline constexpr int STORAGETYPE_EQUIP = 1;
inline constexpr int STORAGETYPE_BAG = 2;

// The base ids of currencies.
inline constexpr int kGoldId = 1;
inline constexpr int kBoundGoldId = 2;
inline constexpr int kCopperId = 20;

inline constexpr int EQUIP_MAX_COUNT = 10;
/// A worn piece has this many places each for gems, refine levels and runes.
inline constexpr int kSocketCount = 3;
inline constexpr int kGrownLineCount = 7;

// The types of a copy's extra attributes. Those that end in 1 are the first of `kSocketCount` in a row.

inline constexpr int EXATTR_LIFT_TIME = 1;    ///< `value` is the server time of its expiry.
inline constexpr int EXATTR_EQUIP_ATTR = 2;   ///< `value` of the attribute number `target`.
inline constexpr int EXATTR_UPGRADE_LEV = 3;  ///< `value` replaces the colour.
inline constexpr int EXATTR_STRENGTH_LEV = 4;
inline constexpr int EXATTR_STONE_POS_1 = 5;  ///< `value` is the gem's base id.
inline constexpr int EXATTR_JL_POS_1 = 8;     ///< `value` is the refine level.
inline constexpr int EXATTR_FW_POS_1 = 11;    ///< The rune gives `value` of the attribute number `target`.
inline constexpr int EXATTR_FW_ID_1 = 14;     ///< `value` is the rune's base id.

}  // namespace config
