// The texts of the game's states between the start and the play, by id.
#pragma once

namespace game::GameStateTexts {

inline constexpr int kConnectFailed = 139;
inline constexpr int kNewVersion = 9081;
inline constexpr int kServerListFailed = 9082;

}  // namespace game::GameStateTexts
