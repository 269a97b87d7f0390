/*
 * Works out the camera point each frame and writes it to the engine's world camera. loop begins
 * with the current point, lets the follow state replace it and the shake state alter it, then
 * setPosition rounds and limits it. start must set the range first, and stop drops both states.
 */
#include "game/scene/camera/CameraCtl.h"

#include "data/cfg/ShakeData.h"
#include "engine/app/Engine.h"
#include "game/scene/SceneConst.h"
#include "sys/Time.h"

namespace game {
namespace {

using engine::kDesignSize;
using engine::Vec2;

const sys::ModuleRegistration<CameraCtl> kCameraModule("camera");

/// How far below the middle of the screen `setCamPos` shows its point.
constexpr Vec2 kPlacingOffset{0, 140};

engine::Camera& worldCamera() {
    return engine::Engine::instance->getScene().getWorldCamera();
}

/// Unlike `std::clamp` it takes a maximum below the minimum, which an area smaller than the screen has.
float clampAxis(float value, float min, float max) {
    return value < min ? min : std::min(value, max);
}

}  // namespace

void CameraCtl::start(const engine::Rect& area) {
    _rangeMin = area.origin;
    // The point is the screen's lower left corner, so the range ends one screen short of the area.
    // With a screen 1000 wide, an area from 0 to 3000 allows 0 to 2000.
    _rangeMax = {area.maxX() - kDesignSize.width, area.maxY() - kDesignSize.height};
    _shakeState.emplace();
}

void CameraCtl::stop() {
    _followState.reset();
    _shakeState.reset();
    // Goes past the limits on purpose of a full reset: the camera returns to the origin whatever
    // the old range was.
    moveTo({});
    setCameraScale(1);
}

void CameraCtl::loop(double ct) {
    Vec2 point = _mapCamPos;
    // Following comes first because it overwrites the point; after the shake it would wipe the
    // shake out.
    if (_followState) _followState->loop(point);
    if (_shakeState) _shakeState->loop(point, ct);
    setPosition(point);
}

void CameraCtl::setCamPos(Vec2 pos) {
    setPosition(pos - kDesignSize.center() + kPlacingOffset);
}

void CameraCtl::setPosition(Vec2 point) {
    // Between pixels, the seams of the ground's tiles would show.
    moveTo(clampMap({std::round(point.x), std::round(point.y)}));
}

Vec2 CameraCtl::clampMap(Vec2 point) const {
    return {clampAxis(point.x, _rangeMin.x, _rangeMax.x), clampAxis(point.y, _rangeMin.y, _rangeMax.y)};
}

void CameraCtl::moveTo(Vec2 point) {
    // The stored point and the camera change together, as getView answers from the stored one.
    _mapCamPos = point;
    worldCamera().position = point;
}

void CameraCtl::setCameraScale(float scale) {
    worldCamera().scale = scale;
}

void CameraCtl::shakeCam(int shakeId) {
    const config::ShakeRow* preset = config::ShakeData.shake.find(shakeId);
    if (!preset) return;
    // The table gives the cycle time in milliseconds, so 250 becomes 0.25 seconds, but the delay
    // in frames.
    setShakeState({.range = {preset->rangex, preset->rangey},
                   .decay = static_cast<float>(preset->decay),
                   .cycleNum = preset->num,
                   .cycleTime = preset->time / 1000.0,
                   .delay = framesToSeconds(preset->delay)});
}

void CameraCtl::setShakeState(const ShakeInfo& shake) {
    if (_shakeState) _shakeState->setShakeInfo(shake, sys::Time::instance->getNowTime());
}

void CameraCtl::stopShake() {
    if (_shakeState) _shakeState->stopShake();
}

}  // namespace game
