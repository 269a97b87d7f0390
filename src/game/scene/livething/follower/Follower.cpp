/*
 * Runs the upkeep of an accompanying figure: it tests now and then whether to hide, takes its
 * model from the owner's record, and steers by the decisions of `Following`. Decisions come at
 * intervals, while the movement they set is applied in every frame between them. Without an owner
 * in the scene, the steering and the model changes pause.
 */
#include "game/scene/livething/follower/Follower.h"

#include "game/conceal/ConcealCtrl.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/Role.h"
#include "game/scene/livething/state/StateAttack.h"
#include "game/scene/livething/state/StateMove.h"
#include "game/scene/livething/state/StateStand.h"
#include "game/scene/map/MapCtl.h"

namespace game {

using enum LtStateType;

// The path must be set before `createBody()`. The owner's concealment is copied last, once there
// is a body layer to hide.
void Follower::init() {
    LivethingObj::init();
    _resPath = getBodyPath(_vo->resId);
    createBody();
    doStand();
    updateLooks();
    if (const Role* owner = getOwner()) setConceal(owner->isConceal());
}

void Follower::initStateMachine() {
    addState<StateStand>(STAND);
    addState<StateMove>(MOVE);
    addState<StateAttack>(ATTACK);
}

// A look of 0 leaves the old model in place, since `checkNeedHide()` hides the figure in that
// case. After a change, the stand animation is requested anew to show the new path.
void Follower::updateLooks() {
    const Role* owner = getOwner();
    if (!owner) return;
    if (const int look = getLook(owner->getVo()); look != 0 && look != _vo->resId) {
        _vo->resId = look;
        _resPath = getBodyPath(look);
        playStateAnim({.stateId = STAND});
    }
}

// The player's own followers are exempt from the crowd limit alone; a low frame rate, a war scene
// or a look of 0 hides them too.
bool Follower::checkNeedHide() const {
    if (const Role* owner = getOwner(); owner && getLook(owner->getVo()) == 0) return true;
    return ConcealCtrl::instance->isWorningFrame() || MapCtl::instance->inWarScene() ||
           (!isMainRoleAnim() && Following::isCrowded());
}

// Hiding returns before the base loop, so neither upkeep nor steering runs until a later test
// shows the figure again. Model and name are refreshed just at these tests, not in every frame.
void Follower::loop(float dt, double ct) {
    if (_runTimes % Following::kHideTestPeriod == 0) {
        const bool hides = checkNeedHide();
        setVisible(!hides);
        if (hides) return;
        updateLooks();
        updateName();
    }
    LivethingObj::loop(dt, ct);
    updateAi(dt, ct);
}

const Obj& Follower::getLeader(const Role& owner) const {
    return owner;
}

void Follower::updateAi(float dt, double ct) {
    const Role* owner = getOwner();
    if (!owner) return;

    if (_following.isDue(ct)) {
        const Obj& leader = getLeader(*owner);
        const Following::Gap gap = _following.aim(*this, leader, ct);
        // A lost follower does not count as walking: it is put beside the leader at once, stands,
        // and takes the leader's direction.
        _isWalking = gap == Following::Gap::Walk;
        if (gap == Following::Gap::Lost) _following.catchUp(*this, leader);
        if (_isWalking) {
            faceAlong(_following.getSpeedVec());
        } else {
            setDir(leader.getDir());
        }
        // An attack ends with its animation, which another one would cut off.
        if (!isAttack()) playStateAnim({.stateId = _isWalking ? MOVE : STAND});
    }
    if (_isWalking) _following.advance(*this, dt);
}

void Follower::playStateAnim(StateAnim request) {
    request.suffix.clear();
    LivethingObj::playStateAnim(std::move(request));
}

// The plate is optional here, because `init()` can call this before a subclass has created one.
void Follower::setConceal(bool isConceal) {
    LivethingObj::setConceal(isConceal);
    _bodyAnim.getLayer().setVisible(!isConceal);
    if (_nameText) _nameText->getLayer().setVisible(!isConceal);
}

}  // namespace game
