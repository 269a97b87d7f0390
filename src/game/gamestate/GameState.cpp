/*
 * Builds the run's state machine and passes state changes and queries on to it; all four groups of
 * states are registered in the constructor, before a change can be asked for.
 */
#include "game/gamestate/GameState.h"

#include "game/gamestate/GameStateBase.h"

namespace game {

GameState::GameState() : _stateMachine(std::make_unique<Machine>()) {
    addAccountStates(*_stateMachine);
    addRoleStates(*_stateMachine);
    addPlayStates(*_stateMachine);
    addRestartState(*_stateMachine);
}

GameState::~GameState() = default;

void GameState::changeState(State id, const SceneTarget& target) {
    _stateMachine->changeState(id, target);
}

std::optional<GameState::State> GameState::getCurStateID() const {
    return _stateMachine->getCurStateID();
}

}  // namespace game
