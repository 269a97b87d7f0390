/*
 * Drops the figure to the ground while it travels to the target, then stands it up. A trip by fly
 * shoes of the main role is reported to the server last, after the landing.
 */
#include "game/scene/livething/state/StateJumpDown.h"

#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingObj.h"

namespace game {

namespace {

constexpr float kLeastSeconds = 0.3f;
constexpr float kMostSeconds = 0.9f;

}  // namespace

void StateJumpDown::takeOff() {
    beginLeg(_jump.target, secondsTo(_jump.target, getJumpSpeed(), kLeastSeconds, kMostSeconds));
    _ltObj.playStateAnim({.callback = [] {}});
}

void StateJumpDown::advance(float t) {
    if (t < 1) {
        // The fall speeds up: from a height of 100, half the time leaves 75.
        _ltObj.setOffY(_sHeight * (1 - t * t));
        return moveAlongLeg(t);
    }
    // Read before doStand, which may start a queued step and so change the state's data.
    const bool endsTrip = _jump.isFlyShoes && _ltObj.isMainRole();
    _ltObj.setOffY(0);
    endLeg();
    _ltObj.doStand();
    if (endsTrip) SceneCtl::instance->sendFlyShoesCom();
}

}  // namespace game
