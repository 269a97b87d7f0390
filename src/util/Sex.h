// The values of a role's sex, in messages and tables alike.
#pragma once

namespace game {

inline constexpr int WOMAN = 0;
inline constexpr int MAN = 1;

}  // namespace game
