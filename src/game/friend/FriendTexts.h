// The texts of the player's relations, by id.
#pragma once

namespace game::FriendTexts {

inline constexpr int kOtherServer = 5210;  ///< A role of a server that is not the player's cannot be added.

}  // namespace game::FriendTexts
