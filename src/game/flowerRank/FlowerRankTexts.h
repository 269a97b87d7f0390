// The texts of the flower ranking, by id.
#pragma once

namespace game::FlowerRankTexts {

inline constexpr int kOnlyOwnServer = 5206;
inline constexpr int kFriendOffline = 5207;
inline constexpr int kNotAFriend = 5208;

}  // namespace game::FlowerRankTexts
