// An on-screen stick: a knob that follows the finger around a fixed base. Its owner polls it.
#pragma once

#include "engine/input/TouchTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Joystick : public TouchTarget {
public:
    /// `center` is in the node's own space. With `fadesWhenIdle`, it is translucent while nobody holds it.
    Joystick(Vec2 center, float radius, Owned<Sprite> stick, Owned<Sprite> base, bool fadesWhenIdle);

    void Active() { _isActive = true; }
    /// Lets go of the stick. Touches in the range are still kept from what lies behind.
    void Inactive();

    /// The knob's offset from the centre, no longer than the radius; zero while released.
    Vec2 getDirection() const { return _stick->getPosition() - _center; }
    /// Degrees clockwise from straight up, -180 to 180; 0 while released.
    float getAngle() const;

    /// Touches take the stick in a rectangle of this size at the node's origin, instead of just around the base.
    void setRange(float width, float height) { _range = {{}, {width, height}}; }

protected:
    Rect getTouchBounds() const override { return _range; }
    void receiveTouch(const Touch& touch) override;
    void abandonTouch() override { release(); }

private:
    void release();

    Vec2 _center;
    float _radius;
    Rect _range;
    Handle<Sprite> _stick;
    bool _fadesWhenIdle;
    bool _isActive = false;
};

}  // namespace engine
