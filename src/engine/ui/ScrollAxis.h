// The motion of scrolled content along one axis: dragging, inertia, bounce and timed glides.
#pragma once

namespace engine {

class ScrollAxis {
public:
    float getPosition() const { return _position; }
    /// Exact, even outside the range. A motion under way carries on from there.
    void setPosition(float position);
    /// The content rests between `least` and 0.
    void setRange(float least) { _least = least; }
    float getLeast() const { return _least; }
    float clamp(float position) const;

    void setBounceEnabled(bool enabled) { _bounces = enabled; }
    bool isBounceEnabled() const { return _bounces; }

    /// Follows a finger; beyond the range, at half its pace or not at all.
    void drag(float distance);
    /// The finger has let go at `velocity`, in units a second: coast, and come back into the range.
    void fling(float velocity);
    void glideTo(float target, float seconds, bool eased);
    void stop() { _motion = Motion::None; }

    bool isMoving() const { return _motion != Motion::None; }
    /// Where a glide will end; without one, the position.
    float getDestination() const { return _motion == Motion::Glide ? _glide.to : _position; }
    void advance(float seconds);

private:
    enum class Motion { None, Coast, Glide };
    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
        bool eased = true;
    };

    bool isOutOfRange() const { return clamp(_position) != _position; }
    void coast(float seconds);
    void settle();

    float _position = 0;
    float _least = 0;
    float _velocity = 0;
    bool _bounces = false;
    Motion _motion = Motion::None;
    Glide _glide;
};

}  // namespace engine
