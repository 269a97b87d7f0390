#include "game/scene/livething/state/RiderPair.h"

#include "game/scene/livething/LivethingObj.h"

namespace game {

void RiderPair::assign() {
    const LivethingObj* partner = _rider.isDoubleSteed() ? _rider.getDoublePartner() : nullptr;
    _isMain = _rider.isMainRole() || (_rider.isMainDoubleSteed() && !(partner && partner->isMainRole()));
}

bool RiderPair::reportsMoves() const {
    return _rider.isMainRole() && !_rider.isOtherDoubleSteed();
}

LivethingObj* RiderPair::findDriven() const {
    // A figure without an object id is a copy or a screen's, and must not move a figure of the scene. And a rider who
    // is alone again may still have its last partner's id.
    if (!_isMain || _rider.getObjId() == 0 || !_rider.isDoubleSteed()) return nullptr;
    LivethingObj* partner = _rider.getDoublePartner();
    return partner == &_rider ? nullptr : partner;
}

void RiderPair::setTargerPos() const {
    LivethingObj* driven = findDriven();
    if (!driven) return;
    driven->setPixelPos(_rider.getLayer().getPosition());
    if (driven->getDir() == _rider.getDir()) return;
    driven->setDir(_rider.getDir());
    driven->playStateAnim();
}

void RiderPair::moveCom(bool autoStop) const {
    for (LivethingObj* figure : {&_rider, findDriven()}) {
        if (!figure) continue;
        if (autoStop) {
            figure->doStand();
        } else {
            figure->doIdle();
        }
    }
}

}  // namespace game
