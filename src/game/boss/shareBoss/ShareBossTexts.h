// The texts of the share boss's lobby and fight panel, by id.
#pragma once

namespace game::ShareBossTexts {

inline constexpr int kRules = 1149;
/// (item, held, needed) The count line over the summon button, with enough and with too few.
inline constexpr int kSummonItemEnough = 1494;
inline constexpr int kSummonItemShort = 1498;
/// (time, name, share of the health in percent) One line of the log.
inline constexpr int kHit = 1496;
/// (count, item) Asks before the summons takes the item.
inline constexpr int kConfirmSummon = 1499;
/// (item)
inline constexpr int kSummonItemMissing = 1500;
inline constexpr int kCallHelp = 1504;
/// (numeral) A boss's step.
inline constexpr int kStep = 258;

}  // namespace game::ShareBossTexts
