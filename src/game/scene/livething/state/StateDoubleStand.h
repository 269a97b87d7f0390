// Standing on a mount that seats two. It starts the next step of a queued walk.
#pragma once

#include "game/scene/livething/state/RiderPair.h"
#include "game/scene/livething/state/StateBase.h"

namespace game {

class StateDoubleStand : public StateBase {
public:
    using StateBase::StateBase;

    void enter(const StateParam&) override;
    void loop(float dt, double ct) override;

private:
    void seatPartner();

    RiderPair _pair{_ltObj};
    bool _hasSeatedPartner = false;
};

}  // namespace game
