// Automatic battle while the player is offline.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class HookCtrl final : public BaseCtrl<HookCtrl> {
public:
    /// Opens the settings window.
    void showSetView();
    /// The minutes of offline battle that the role has left.
    int64_t getTime() const;
};

}  // namespace game
