// An operation that runs a list of steps, each an operation itself. It is done after the last step, and fails with the
// first one that fails or does not start.
#pragma once

#include <deque>

#include "game/operate/Operate.h"

namespace game {

class OperateSequence : public OperateParent {
protected:
    /// Lists the steps. The sequence does not start when this is false or lists none.
    virtual bool plan() = 0;

    /// The step starts when its turn comes: the first in the sequence's first update, each later one in the frame in
    /// which the one before it is done.
    template <class Step, class... Args>
    void insertToOperateSequence(Args&&... args) {
        _sequence.push_back(engine::make<Step>(std::forward<Args>(args)...));
    }

private:
    bool start() final { return plan() && !_sequence.empty(); }
    Progress update(float dt) final;
    Progress startNext();

    std::deque<engine::Owned<Operate>> _sequence;  ///< The steps still to come.
};

}  // namespace game
