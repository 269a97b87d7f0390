/*
 * Lets the driver walk by the ordinary walking code and updates the rider pair after each step.
 */
#include "game/scene/livething/state/StateDoubleMove.h"

#include "game/scene/livething/LivethingObj.h"

namespace game {

void StateDoubleMove::onEnter(const MoveParam& move) {
    _pair.assign();
    MoveParam walk = move;
    if (!_pair.isDriver()) walk.dir = _ltObj.getDir();  // until the driver turns it
    StateMove::onEnter(walk);
    _pair.setTargerPos();
}

void StateDoubleMove::loop(float dt, double ct) {
    if (!_pair.isDriver() && !_ltObj.isDoubleSteed()) return _ltObj.doStand();  // nobody else would stop it now
    // A carried rider skips the walking step until `hasArrived` holds, so that it does not walk
    // against the driver.
    if (!_pair.isDriver() && !hasArrived()) return;
    StateMove::loop(dt, ct);
    _pair.setTargerPos();
}

void StateDoubleMove::moveCom(bool autoStop) {
    _pair.setTargerPos();
    _pair.moveCom(autoStop);
}

}  // namespace game
