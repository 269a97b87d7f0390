// The texts of the realm floors' side panel, by id.
#pragma once

namespace game::RealmInfoTexts {

inline constexpr int kRespawnAfter = 1473;  ///< Follows the time left before the boss returns.

}  // namespace game::RealmInfoTexts
