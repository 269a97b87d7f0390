// Decides which features the role has unlocked, and announces new ones.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class FuncOpenCtrl final : public BaseCtrl<FuncOpenCtrl> {
public:
    /// Opens the layer of the announcements.
    void initView();
};

}  // namespace game
