// The texts of the red-packet screens, by id.
#pragma once

namespace game::HongBaoTexts {

/// Before the grabbers' count.
inline constexpr int kGrabbers = 3103;
/// (portions) How many can grab the packet.
inline constexpr int kMostGrabbers = 3108;
/// A packet cannot be handed out by a player in no guild.
inline constexpr int kNoGuild = 3110;
/// Until when the packet can be handed out: a date template of the expiry.
inline constexpr int kExpiry = 3112;

}  // namespace game::HongBaoTexts
