// The role's guild.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class GuildCtrl final : public BaseCtrl<GuildCtrl> {
public:
    /// Asks to enter the guild's map.
    void sendEnterMap();
    /// Whether the guild window is open.
    bool viewIsOpen() const;
    /// Invites the role into the player's guild.
    void sendInviteGuild(Int64 rid);
};

}  // namespace game
