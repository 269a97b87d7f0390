/*
 * Builds the curves as plain functions of progress; those with a rate return a closure that holds
 * it, and `out` and `backOut` are derived from their slow-start counterparts.
 */
#include "engine/action/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

Easing in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate) {
    return in(1 / rate);
}

Easing inOut(float rate) {
    return [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float exponentialIn(float t) {
    // The power alone would give 1/1024 at 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float backIn(float t) {
    // The curve dips to about -0.1 near t = 0.42 before it rises to 1.
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

}  // namespace engine::easing
