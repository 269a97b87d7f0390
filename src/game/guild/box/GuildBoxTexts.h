// The texts of the guild box, by id.
#pragma once

namespace game::GuildBoxTexts {

inline constexpr int kMonstersComing = 2707;  ///< The wave that the box's death brings: its size.
inline constexpr int kHigherMonstersComing = 2712;
inline constexpr int kCaller = 2713;             ///< The higher box's caller: a name.
inline constexpr int kFeedHeld = 2716;           ///< The feed item held: its name and the count.
inline constexpr int kFeedNone = 2720;           ///< The same when none is held.
inline constexpr int kConfirmHigherCall = 2719;  ///< The price of the higher box.

}  // namespace game::GuildBoxTexts
