// The texts of the chat window, its input bar, its bubbles and the private chat, by id.
#pragma once

namespace game::ChatWindowTexts {

inline constexpr int kNoInputOnSystem = 10;
inline constexpr int kVipTooLow = 13;  ///< "%s" the VIP level, "%s" the channel.
inline constexpr int kNoGuild = 14;
inline constexpr int kNoTeam = 15;
inline constexpr int kSystemChannel = 27;
inline constexpr int kWorldChannel = 28;
inline constexpr int kNearbyChannel = 29;
inline constexpr int kGuildChannel = 30;
inline constexpr int kPrivateChannel = 32;
inline constexpr int kChoosePartner = 41;
inline constexpr int kTalkingWith = 45;  ///< "%s" the partner.
inline constexpr int kCovered = 84;
inline constexpr int kBlacklist = 86;
inline constexpr int kReported = 88;
inline constexpr int kNoPositionHere = 138;
inline constexpr int kTeamChannel = 2015;

}  // namespace game::ChatWindowTexts
