// The texts of the connection to the game server, by id.
#pragma once

namespace game::NetworkTexts {

inline constexpr int kConnectionLost = 2;
inline constexpr int kMapUnusable = 3;
inline constexpr int kKicked = 4;
inline constexpr int kLoggedInElsewhere = 5;

}  // namespace game::NetworkTexts
