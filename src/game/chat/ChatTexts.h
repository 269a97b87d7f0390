// The texts of the chat, by id.
#pragma once

namespace game::ChatTexts {

inline constexpr int kSettingsTitle = 33;
inline constexpr int kShownChannels = 34;
inline constexpr int kSystem = 35;
inline constexpr int kWorld = 36;
inline constexpr int kNearby = 37;
inline constexpr int kGuild = 38;
inline constexpr int kTeam = 39;
inline constexpr int kPrivate = 40;
inline constexpr int kPlaceOutOfReach = 43;  ///< A place link that cannot be walked to from here.
inline constexpr int kWarningLine = 84;      ///< Stands in for a line that invites.

}  // namespace game::ChatTexts
