// The texts of teams, by id.
#pragma once

namespace game::TeamTexts {

inline constexpr int kLocked = 1038;  ///< The team window is not open yet.

}  // namespace game::TeamTexts
