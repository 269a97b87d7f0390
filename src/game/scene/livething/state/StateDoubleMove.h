// Walking on a mount that seats two. Only the driver walks; it carries the other rider along.
#pragma once

#include "game/scene/livething/state/RiderPair.h"
#include "game/scene/livething/state/StateMove.h"

namespace game {

class StateDoubleMove : public StateMove {
public:
    using StateMove::StateMove;

    void loop(float dt, double ct) override;

private:
    void onEnter(const MoveParam& move) override;
    void moveCom(bool autoStop) override;

    RiderPair _pair{_ltObj};
};

}  // namespace game
