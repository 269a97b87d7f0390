// The texts of amber.
#pragma once

namespace game::AmberTexts {

/// What the next level adds to an attribute: "（升级 + 12）".
inline constexpr int kNextLevel = 666;

}  // namespace game::AmberTexts
