// Meditating, with a slow bob.
#pragma once

#include "game/scene/livething/state/StateBase.h"

namespace game {

class StateSit : public StateBase {
public:
    using StateBase::StateBase;

    void enter(const StateParam&) override;
    void loop(float dt, double ct) override;
    void quit(NextState) override;

protected:
    /// Falls into step with another figure that is seated.
    void bobWith(const LivethingObj& other);

private:
    int _frame = 0;  ///< Within one rise and fall.
};

}  // namespace game
