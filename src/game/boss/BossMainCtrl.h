// The boss challenges, and the tokens that they cost.
#pragma once

#include <optional>

#include "game/base/BaseCtrl.h"

namespace game {

class BossMainCtrl final : public BaseCtrl<BossMainCtrl> {
public:
    int getMijingToken() const;
    int getHuanjingToken() const;
    /// None until the server has sent it.
    std::optional<int> getWorldBossToken() const;
};

}  // namespace game
