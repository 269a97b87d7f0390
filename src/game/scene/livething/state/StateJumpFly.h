// The long straight flight, at the height that the jump before it reached. It ends a little short of the target.
#pragma once

#include "game/scene/livething/state/StateJump.h"

namespace game {

class StateJumpFly final : public StateJump {
public:
    using StateJump::StateJump;

private:
    void takeOff() override;
    void advance(float t) override;
};

}  // namespace game
