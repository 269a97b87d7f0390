#include "game/scene/livething/state/StateEnter.h"

#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/MapRules.h"

namespace game {

StateEnter::StateEnter(MainRole& role) : StateBase(role), _role(role) {}

void StateEnter::enter(const StateParam&) {
    _offY = kTransitHeight;
    _role.playTransitAnim();
    SceneCtl::instance->setLock();
}

void StateEnter::loop(float, double) {
    _role.setOffY(_offY);
    _offY -= kTransitStep;
    if (_offY <= 0 || MapRules::landsAtOnce()) _role.doStand(true);
}

void StateEnter::quit(NextState next) {
    _role.setOffY(0);
    // When the figure ends in mid-air, so do its scene and perhaps the controllers: it has not landed.
    if (!next) {
        if (SceneCtl::instance) SceneCtl::instance->unLock();
        return;
    }

    if (!MapRules::holdsEntryLock()) SceneCtl::instance->unLock();
    _role.setEnterScene(true);
    SceneCtl::instance->flyComCallback();
    SceneCtl::instance->announceEntry();
    _role.checkInSafeArea();
}

}  // namespace game
