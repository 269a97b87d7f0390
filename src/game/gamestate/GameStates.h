// The twelve states of the run's machine.
#pragma once

#include "game/base/GameState.h"

namespace game {

/// Adds every state to the machine, in the order of the run: the account's, the role's, play and the restart.
void addGameStates(GameState& state);

}  // namespace game
