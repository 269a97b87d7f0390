// The texts that several boss lobbies show, by id.
#pragma once

namespace game::BossTexts {

/// Where a boss has never been killed.
inline constexpr int kNoKiller = 1034;
/// "%s转", with the step in Chinese numerals.
inline constexpr int kStepCondition = 1470;

}  // namespace game::BossTexts
