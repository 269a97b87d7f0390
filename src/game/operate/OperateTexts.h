// The texts of the player's automatic actions, by id.
#pragma once

namespace game::OperateTexts {

inline constexpr int kNotWhileSharingAMount = 1292;

}  // namespace game::OperateTexts
