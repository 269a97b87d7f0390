#include "game/scene/livething/state/StateEnter.h"

#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/login/LoadingCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

bool isOnLadderMap() {
    return MapCtl::instance->isMapType(SceneType::LADDER);
}

}  // namespace

StateEnter::StateEnter(MainRole& role) : StateBase(role), _role(role) {}

void StateEnter::enter(const StateParam&) {
    _offY = kTransitHeight;
    _role.playTransitAnim();
    SceneCtl::instance->setLock();
}

void StateEnter::loop(float, double) {
    _role.setOffY(_offY);
    _offY -= kTransitStep;
    if (_offY <= 0 || isOnLadderMap()) _role.doStand(true);
}

void StateEnter::quit(NextState next) {
    _role.setOffY(0);
    // When the figure ends in mid-air, so do its scene and perhaps the controllers: it has not landed.
    if (!next) {
        if (SceneCtl::instance) SceneCtl::instance->unLock();
        return;
    }

    if (!isOnLadderMap() || !LadderCtrl::instance->getSenceLockStatus()) SceneCtl::instance->unLock();
    _role.setEnterScene(true);
    SceneCtl::instance->flyComCallback();
    LoadingCtrl::instance->announceEntry();
    _role.checkInSafeArea();
}

}  // namespace game
