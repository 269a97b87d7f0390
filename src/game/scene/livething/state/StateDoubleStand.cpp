/*
 * Seats the other rider on entry, and tries again each frame until one is found.
 */
#include "game/scene/livething/state/StateDoubleStand.h"

#include "game/scene/livething/LivethingObj.h"

namespace game {

void StateDoubleStand::enter(const StateParam&) {
    _pair.assign();
    seatPartner();
    _ltObj.playStateAnim();
    // Comes last, since starting a queued step changes the state at once.
    _ltObj.checkNextMove();
}

void StateDoubleStand::loop(float, double) {
    if (!_hasSeatedPartner) seatPartner();
}

void StateDoubleStand::seatPartner() {
    LivethingObj* driven = _pair.findDriven();
    _hasSeatedPartner = driven != nullptr;
    if (!driven) return;
    _pair.setTargerPos();
    driven->layout();
}

}  // namespace game
