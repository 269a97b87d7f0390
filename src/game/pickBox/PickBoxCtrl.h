// The event in which players race to pick up boxes.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class PickBoxCtrl final : public BaseCtrl<PickBoxCtrl> {
public:
    /// Whether the player may pick no more.
    bool isFinished() const;
};

}  // namespace game
