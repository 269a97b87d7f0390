/*
 * Moves one coordinate by drag, decaying coast or timed glide, one motion at a time. A fling
 * coasts until it is slow, then settles: it stops inside the range and glides back from outside.
 * The caller sets the range and position first, calls advance with each time step and reads the
 * position afterwards.
 */
#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kOverdragPace = 0.5f;
constexpr float kRestingSpeed = 20;
constexpr float kTopSpeed = 5000;
/// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kOvershootFriction = 40;
constexpr float kBounceSeconds = 0.35f;

}  // namespace

void ScrollAxis::setPosition(float position) {
    _glide.from += position - _position;
    _glide.to += position - _position;
    _position = position;
}

float ScrollAxis::clamp(float position) const {
    return std::clamp(position, _least, 0.f);
}

void ScrollAxis::drag(float distance) {
    stop();
    if (!_bounces) {
        _position = clamp(_position + distance);
        return;
    }
    // Undoes the slowdown to find the finger's own travel, adds the distance, then slows the
    // excess again. With a range of -100 to 0, a position of 10 and a drag of 10, the finger is at
    // 30 and the content at 15.
    const float finger = clamp(_position) + (_position - clamp(_position)) / kOverdragPace + distance;
    _position = clamp(finger) + (finger - clamp(finger)) * kOverdragPace;
}

void ScrollAxis::fling(float velocity) {
    _velocity = std::clamp(velocity, -kTopSpeed, kTopSpeed);
    _motion = Motion::Coast;
    if (isOutOfRange() || std::abs(_velocity) < kRestingSpeed) settle();
}

void ScrollAxis::glideTo(float target, float seconds, bool eased) {
    _glide = {.from = _position, .to = clamp(target), .seconds = seconds, .eased = eased};
    _motion = Motion::Glide;
}

void ScrollAxis::advance(float seconds) {
    if (_motion == Motion::Coast) {
        coast(seconds);
    } else if (_motion == Motion::Glide) {
        _glide.elapsed += seconds;
        if (_glide.elapsed >= _glide.seconds) {
            _position = clamp(_glide.to);
            stop();
            return;
        }
        const float left = 1 - _glide.elapsed / _glide.seconds;
        _position = std::lerp(_glide.to, _glide.from, _glide.eased ? left * left * left : left);
    }
}

void ScrollAxis::coast(float seconds) {
    const float friction = isOutOfRange() ? kOvershootFriction : kFriction;
    const float kept = std::exp(-friction * seconds);
    // The exact integral of the decaying speed, so under one friction the distance does not depend
    // on the frame rate.
    _position += _velocity * (1 - kept) / friction;
    _velocity *= kept;
    if (!_bounces && isOutOfRange()) {
        _position = clamp(_position);
        _velocity = 0;
    }
    if (std::abs(_velocity) < kRestingSpeed) settle();
}

void ScrollAxis::settle() {
    if (isOutOfRange()) {
        glideTo(_position, kBounceSeconds, true);
    } else {
        stop();
    }
}

}  // namespace engine
