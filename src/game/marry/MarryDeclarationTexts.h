// The texts of the declaration wall, by id.
#pragma once

namespace game::MarryDeclarationTexts {

/// Nothing to post: no text typed and no sample sentence shown.
inline constexpr int kNothingToPost = 3384;
/// (seconds) The wall's cooldown between two posts.
inline constexpr int kTooSoon = 3398;
/// The poster is not online.
inline constexpr int kOffline = 939;
/// The poster is a friend already.
inline constexpr int kAlreadyFriends = 940;

}  // namespace game::MarryDeclarationTexts
