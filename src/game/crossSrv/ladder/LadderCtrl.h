// The ladder: duels between players of several servers.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class LadderCtrl final : public BaseCtrl<LadderCtrl> {
public:
    /// Whether the fight's countdown holds the scene locked.
    bool getSenceLockStatus() const;
};

}  // namespace game
