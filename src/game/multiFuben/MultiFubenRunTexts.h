// The texts of the team dungeon's lobby page and side panel, by id.
#pragma once

namespace game::MultiFubenRunTexts {

inline constexpr int kClaim = 222;
inline constexpr int kTargets = 2561;
inline constexpr int kDropsTo = 2564;
inline constexpr int kRules = 2565;
inline constexpr int kWithin = 2566;  ///< (the clearing time)
inline constexpr int kEntriesLeft = 2569;

}  // namespace game::MultiFubenRunTexts
