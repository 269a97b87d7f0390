// The base of a figure's states. A state is made once and entered many times, so `enter` resets its fields. Its scope
// ends each time it is quit: its timers stop, and a callback wrapped in `guard` no longer runs. A change of state takes
// effect at once, also from inside `enter` or `loop`.
#pragma once

#include "game/scene/livething/state/StateParam.h"
#include "sys/StateMachine.h"

namespace game {

using LtStateMachine = sys::StateMachine<LtStateType, StateParam>;
/// What `quit` is given: none when the figure ends.
using NextState = std::optional<LtStateType>;

class StateBase : public LtStateMachine::State {
public:
    explicit StateBase(LivethingObj& ltObj) : _ltObj(ltObj) {}

protected:
    LivethingObj& _ltObj;
};

/// A state that is entered with a `Param`.
template <class Param>
class StateWith : public StateBase {
public:
    using StateBase::StateBase;

protected:
    virtual void onEnter(const Param& param) = 0;

private:
    void enter(const StateParam& param) final { onEnter(std::get<Param>(param)); }
};

}  // namespace game
