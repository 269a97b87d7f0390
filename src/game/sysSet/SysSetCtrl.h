// The player's settings.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class SysSetCtrl final : public BaseCtrl<SysSetCtrl> {
public:
    /// Whether far walks use the fly shoes by themselves.
    bool getAutoShoesStatus() const;
    /// Whether private lines from players who are not friends are shown; on until the player turns it off.
    bool getStrangerChatStatus() const;
};

}  // namespace game
