// The fall from the end of a flight onto its target.
#pragma once

#include "game/scene/livething/state/StateJump.h"

namespace game {

class StateJumpDown final : public StateJump {
public:
    using StateJump::StateJump;

private:
    void takeOff() override;
    void advance(float t) override;
};

}  // namespace game
