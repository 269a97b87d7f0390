/*
 * Gathers the four registration functions behind one call, taking the machine from the given state
 * object.
 */
#include "game/gamestate/GameStates.h"

#include "game/gamestate/GameStateBase.h"

namespace game {

void addGameStates(GameState& state) {
    GameState::Machine& machine = state.getMachine();
    addAccountStates(machine);
    addRoleStates(machine);
    addPlayStates(machine);
    addRestartState(machine);
}

}  // namespace game
