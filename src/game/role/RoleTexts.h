// The texts of the role's page and of another player's.
#pragma once

namespace game::RoleTexts {

/// Shown for an empty guild or spouse.
inline constexpr int kNone = 314;

}  // namespace game::RoleTexts
