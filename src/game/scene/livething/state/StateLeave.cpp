#include "game/scene/livething/state/StateLeave.h"

#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"

namespace game {

StateLeave::StateLeave(MainRole& role) : StateWith(role), _role(role) {}

void StateLeave::onEnter(const LeaveParam& leave) {
    _leave = leave;
    _offY = 0;
    _role.playTransitAnim();
    SceneCtl::instance->setLock();
    LivethingCtl::instance->cleanSelectTar();
}

void StateLeave::loop(float, double) {
    // The hit points may run out without a change of state.
    if (_role.isDead()) return _role.doDie();

    _role.setOffY(_offY);
    _offY += kTransitStep;
    if (_offY <= kTransitHeight) return;
    _role.doIdle();
    sendRequest();
}

void StateLeave::sendRequest() const {
    SceneCtl& scene = *SceneCtl::instance;
    if (_leave.rid) return scene.sendObjId(*_leave.rid);
    if (_leave.diffMap) return scene.sendProFlyShoes(_leave.mapId, _leave.pos);
    scene.sendFlyShoesCom();
}

void StateLeave::quit(NextState next) {
    // A role that is stopped before the top asks for nothing, so no drop-in will come to undo the lock and the height.
    const bool staysHere = next && _offY <= kTransitHeight;
    _role.setEnterScene(staysHere && next != LtStateType::LEAVE && next != LtStateType::ENTER);
    if (!staysHere) return;
    _role.setOffY(0);
    SceneCtl::instance->unLock();
}

}  // namespace game
