/*
 * Flies a straight leg that stops 160 pixels short of the target, then passes the target on to the
 * fall. The body's height is left alone. For the main role, a shadow and a looping sound accompany
 * the flight until the state's scope ends.
 */
#include "game/scene/livething/state/StateJumpFly.h"

#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/state/Afterimages.h"
#include "sys/AudioManager.h"
#include "util/MathUtil.h"

namespace game {

namespace {

constexpr float kSpeed = 1500;
constexpr float kJumpFlyLeastSeconds = 0.1f;
/// The rest of the way is the fall.
constexpr float kFallLength = 160;

int shadowPresetFor(float length) {
    if (length <= 1600) return 10;
    return length <= 2500 ? 11 : 12;
}

}  // namespace

void StateJumpFly::takeOff() {
    const Vec2 start = _ltObj.getLayerPixelPos();
    // A target 1000 pixels away gives a leg of 840, flown in 0.56 seconds. Legs under 150 pixels
    // are held to the least time.
    const Vec2 end =
        start + (_jump.target - start).normalized() * (std::floor(start.distance(_jump.target)) - kFallLength);
    const float length = std::floor(start.distance(end));
    beginLeg(end, std::max(length / kSpeed, kJumpFlyLeastSeconds));
    _ltObj.playStateAnim({.suffix = "1"});
    if (!_ltObj.isMainRole()) return;

    createShadow(_ltObj, shadowPresetFor(length), start, util::MathUtil::getAngleByPos(start, _jump.target), length);
    const auto sound = sys::AudioManager::instance->playSoundEffect("jump2", {.loop = true});
    // Tied to the scope so that the loop stops however the flight ends; the main role may be gone
    // by then, hence the check.
    scope().onEnd([sound] {
        if (MainRole::instance) MainRole::instance->cleanShadowInfo();
        sys::AudioManager::instance->stopSoundEffect(sound);
    });
}

void StateJumpFly::advance(float t) {
    if (t < 1) return moveAlongLeg(t);
    endLeg();
    _ltObj.doJumpDown({.target = _jump.target, .isFlyShoes = _jump.isFlyShoes});
}

}  // namespace game
