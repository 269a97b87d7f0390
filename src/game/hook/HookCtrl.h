// Automatic battle while the player is offline.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class HookCtrl final : public BaseCtrl<HookCtrl> {
public:
    /// Opens the settings window.
    void showSetView();
};

}  // namespace game
