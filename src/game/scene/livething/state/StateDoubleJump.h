// The jump of a mount that seats two: a straight glide, without an arc.
#pragma once

#include "game/scene/livething/state/RiderPair.h"
#include "game/scene/livething/state/StateJump.h"

namespace game {

class StateDoubleJump : public StateJump {
public:
    using StateJump::StateJump;

private:
    void takeOff() override;
    void advance(float t) override;
    bool reportsMoves() const override { return _pair.reportsMoves(); }

    RiderPair _pair{_ltObj};
};

}  // namespace game
