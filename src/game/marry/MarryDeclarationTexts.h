// The texts of the declaration wall, by id.
#pragma once

namespace game::MarryDeclarationTexts {

/// Nothing to post: no text typed and no sample sentence shown.
inline constexpr int kNothingToPost = 3384;
/// (seconds) The wall's cooldown between two posts.
inline constexpr int kTooSoon = 3398;
/// The row's button of a private chat; the friend request's is the friend window's own text.
inline constexpr int kPrivateChat = 3534;
/// The poster is not online.
inline constexpr int kOffline = 939;
/// The poster is a friend already.
inline constexpr int kAlreadyFriends = 940;

}  // namespace game::MarryDeclarationTexts
