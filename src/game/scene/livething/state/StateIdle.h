// The pause between two legs of a walk: whatever was playing goes on.
#pragma once

#include "game/scene/livething/state/StateBase.h"

namespace game {

class StateIdle : public StateBase {
public:
    using StateBase::StateBase;

    void enter(const StateParam&) override;
};

}  // namespace game
