// The texts of jumps to features, by id.
#pragma once

namespace game::JumpTexts {

inline constexpr int kNeedsLevel = 417;
inline constexpr int kNeedsTask = 418;

}  // namespace game::JumpTexts
