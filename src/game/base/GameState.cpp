/*
 * Passes state changes and queries on to the state machine that it owns.
 */
#include "game/base/GameState.h"

#include "sys/StateMachine.h"

namespace game {

GameState::GameState() : _stateMachine(std::make_unique<Machine>()) {}

// Defaulted here because `unique_ptr` needs the complete Machine type to delete it.
GameState::~GameState() = default;

void GameState::changeState(State id, const SceneTarget& target) {
    _stateMachine->changeState(id, target);
}

std::optional<GameState::State> GameState::getCurStateID() const {
    return _stateMachine->getCurStateID();
}

}  // namespace game
