/*
 * Entering plays no animation and lets the figure check for its next step.
 */
#include "game/scene/livething/state/StateIdle.h"

#include "game/scene/livething/LivethingObj.h"

namespace game {

void StateIdle::enter(const StateParam&) {
    _ltObj.checkNextMove();
}

}  // namespace game
