// Standing. It starts the next step of a queued walk.
#pragma once

#include "game/scene/livething/state/StateBase.h"

namespace game {

class StateStand : public StateBase {
public:
    using StateBase::StateBase;

    void enter(const StateParam&) override;
};

using StateRideStand = StateStand;

}  // namespace game
