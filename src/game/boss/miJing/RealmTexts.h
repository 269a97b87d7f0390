// The texts of the realm lobbies, by id.
#pragma once

namespace game::RealmTexts {

inline constexpr int kMijingFloor = 3451;  ///< (floor as a numeral word)
inline constexpr int kMijingRules = 3452;
inline constexpr int kMijingTokenDesc = 3453;
inline constexpr int kNoMijingItem = 3457;
inline constexpr int kMojingRules = 3458;
inline constexpr int kMojingFloor = 3459;
inline constexpr int kNeedsPrivilege = 3460;
inline constexpr int kPrivilegeLink = 3464;
inline constexpr int kHuanjingRules = 3469;
inline constexpr int kNoHuanjingItem = 3470;
inline constexpr int kHuanjingFloor = 3471;
inline constexpr int kHuanjingTokenDesc = 3472;

}  // namespace game::RealmTexts
