// What the twelve game states share. Whatever a state starts through its scope ends when it is left, late replies
// included.
#pragma once

#include <string>

#include "game/base/GameState.h"
#include "sys/FrameRunner.h"
#include "sys/StateMachine.h"

namespace game {

class GameStateBase : public GameState::Machine::State, private sys::Looper {
protected:
    using Id = GameState::State;

    static void changeState(Id id) { GameState::instance->changeState(id); }

    /// Shows `text` in a message box, and changes to `next` once that has been answered.
    void reportFailure(std::string text, Id next);

    /// A state that waits for something calls this in `enter`, and gets `poll` in each frame until it is left.
    void startPolling() { scope().runEveryFrame(*this); }
    virtual void poll() {}

private:
    void loop(float, double) final { poll(); }
};

/// From the start to the choice of a server.
void addAccountStates(GameState::Machine& machine);
/// From connecting to the role's login.
void addRoleStates(GameState::Machine& machine);
/// Loading and play.
void addPlayStates(GameState::Machine& machine);
void addRestartState(GameState::Machine& machine);

}  // namespace game
