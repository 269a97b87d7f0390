// Repeatable chance for painting maps: the same seed gives the same picture on every machine.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace content {

using engine::Vec2;

/// Each draw moves it on, so the draws of one statement must come in an order that the language fixes: those in a
/// braced list do, but the arguments of a call and the operands of an operator do not, and the two compilers that
/// build the content take them in opposite orders. Draw into named values first.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed) {}

    float real(float low = 0, float high = 1);
    /// From `-reach` to `reach`.
    float around(float reach) { return real(-reach, reach); }
    size_t below(size_t count) { return static_cast<size_t>(real() * static_cast<float>(count)); }
    bool chance(float share) { return real() < share; }
    Vec2 inDisc();

private:
    uint32_t _state;
};

/// Smooth hills and hollows between -1 and 1, about one unit across, with finer ones on top for each further octave.
/// With a `period` the pattern repeats after that many units.
float noise(Vec2 at, uint32_t seed, int octaves = 1, int period = 0);

/// One piece of a mosaic whose irregular pieces are about one unit across.
struct MosaicPiece {
    Vec2 center;
    float edge;    ///< The distance to the nearest joint.
    Vec2 outward;  ///< Towards that joint.
    Dice dice;     ///< The same for every point of the piece.
};

MosaicPiece mosaic(Vec2 at, uint32_t seed, int columns = 0, int rows = 0);

/// 0 up to `from`, 1 from `to` on, eased between. `to` may be the smaller.
inline float ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

}  // namespace content
