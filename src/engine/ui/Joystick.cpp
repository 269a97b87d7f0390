/*
 * Turns touches within a rectangle into a knob position, from which direction and angle are read
 * back. Letting go, by lifting the finger or by `Inactive`, leads through `release`, which centres
 * the knob.
 */
#include "engine/ui/Joystick.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kReachBeyondBase = 35;
constexpr int kIdleOpacity = 190;

}  // namespace

Joystick::Joystick(Vec2 center, float radius, Owned<Sprite> stick, Owned<Sprite> base, bool fadesWhenIdle)
    : _center(center), _radius(radius), _fadesWhenIdle(fadesWhenIdle) {
    // A radius of 65 makes the range a square of side 200 around the centre.
    const float reach = radius + kReachBeyondBase;
    _range = {center - Vec2{reach, reach}, {2 * reach, 2 * reach}};
    addChild(std::move(base)).setPosition(center);
    _stick = addChild(std::move(stick));
    setTouchEnabled(true);
    release();
}

void Joystick::Inactive() {
    _isActive = false;
    release();
}

float Joystick::getAngle() const {
    const Vec2 offset = getDirection();
    // With x passed first, the angle counts from straight up: an offset of {1, 0} gives 90.
    return static_cast<float>(std::atan2(double{offset.x}, double{offset.y}) * 180 / std::numbers::pi);
}

void Joystick::receiveTouch(const Touch& touch) {
    if (!_isActive || touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELED) return release();

    const Vec2 finger = fromScreen(touch.location);
    const float distance = finger.distance(_center);
    // With a radius of 50, a finger 100 to the right puts the knob 50 to the right.
    _stick->setPosition(distance <= _radius ? finger : _center + (finger - _center) * (_radius / distance));
    setOpacity(255);
}

void Joystick::release() {
    // A touch may be abandoned because the whole widget has ended.
    if (_stick) _stick->setPosition(_center);
    if (_fadesWhenIdle) setOpacity(kIdleOpacity);
}

}  // namespace engine
