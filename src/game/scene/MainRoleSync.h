// The part of the scene controller that keeps the player's figure and its followers in step with the player's record.
#pragma once

#include <optional>

#include "sys/Module.h"

namespace game {

class MainRoleSync final : public sys::Module {
    void init() override;
    void updateLv();

    std::optional<double> _lastLvUpTime;
};

}  // namespace game
