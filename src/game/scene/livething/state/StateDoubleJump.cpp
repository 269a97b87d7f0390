/*
 * Glides the figure to the jump's target in one straight leg and updates the rider pair after each
 * step. At the end the driver also passes on the arrival, and a trip by fly shoes is reported
 * last.
 */
#include "game/scene/livething/state/StateDoubleJump.h"

#include <limits>

#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "sys/AudioManager.h"

namespace game {
namespace {

// Pixels a second, on top of the figure's own speed.
constexpr float kPairSpeed = 800;
constexpr float kLoneSpeed = 300;

constexpr float kShortestGlide = 0.1f;  // seconds

}  // namespace

void StateDoubleJump::takeOff() {
    _pair.assign();
    const float speed = (_ltObj.isDoubleSteed() ? kPairSpeed : kLoneSpeed) + static_cast<float>(_ltObj.getVo().speed);
    if (!_pair.isDriver()) _jump.dir = _ltObj.getDir();  // until the driver turns it
    // At a speed of 200, a pair glides at 1000 pixels a second and a lone rider at 500.
    beginLeg(_jump.target, secondsTo(_jump.target, speed, kShortestGlide, std::numeric_limits<float>::max()));
    _ltObj.playStateAnim({.stateId = LtStateType::DOUBLE_MOVE});

    if (reportsMoves()) MainRole::sendWalkPointBroadcast(_jump.target, {}, MoveType::JUMP);
    if (_ltObj.isMainRole()) {
        const auto sound = sys::AudioManager::instance->playSoundEffect("jump2", {.loop = true});
        // Tied to the scope, so the looping sound stops however the state ends.
        scope().onEnd([sound] { sys::AudioManager::instance->stopSoundEffect(sound); });
    }
}

void StateDoubleJump::advance(float t) {
    if (t < 1) {
        moveAlongLeg(t);
        return _pair.setTargerPos();
    }
    // Read before `endLeg` and `moveCom`, so nothing they do can alter the answer.
    const bool endsTrip = _jump.isFlyShoes && reportsMoves();
    endLeg();
    _pair.setTargerPos();
    if (_pair.isDriver()) _pair.moveCom();
    if (endsTrip) SceneCtl::instance->sendFlyShoesCom();
}

}  // namespace game
