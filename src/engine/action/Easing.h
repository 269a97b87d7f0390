// Curves that map progress from 0 to 1 onto progress from 0 to 1, possibly overshooting on the way.
#pragma once

#include <functional>

namespace engine {

using Easing = std::function<float(float)>;

namespace easing {

/// Progress to the power of `rate`: a slow start.
Easing in(float rate);
/// Progress to the power of 1 / `rate`: a slow end.
Easing out(float rate);
Easing inOut(float rate);

float sineIn(float t);
float exponentialIn(float t);
float backIn(float t);
float backOut(float t);

}  // namespace easing
}  // namespace engine
