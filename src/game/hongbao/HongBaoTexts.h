// The texts of the red-packet screens, by id.
#pragma once

namespace game::HongBaoTexts {

/// The two tabs: the player's own packets and the grab history.
inline constexpr int kMyPacketsTab = 3101;
inline constexpr int kHistoryTab = 3102;
/// Before the grabbers' count and the amount taken.
inline constexpr int kGrabbers = 3103;
inline constexpr int kTaken = 3104;
/// The history's column heads.
inline constexpr int kTimeHead = 3105;
inline constexpr int kNameHead = 3106;
inline constexpr int kAmountHead = 3107;
/// (portions) How many can grab the packet.
inline constexpr int kMostGrabbers = 3108;
/// A packet cannot be handed out by a player in no guild.
inline constexpr int kNoGuild = 3110;
/// Until when the packet can be handed out: a date template of the expiry.
inline constexpr int kExpiry = 3112;

}  // namespace game::HongBaoTexts
