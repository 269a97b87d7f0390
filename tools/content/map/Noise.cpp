/*
 * Derives all chance from integer hashes, so a value depends on nothing but position and seed.
 * noise() sums octaves of interpolated lattice values, mosaic() finds the nearest of scattered
 * sites, and Dice walks a sequence of its own from a seed.
 */
#include "content/map/Noise.h"

#include <array>

namespace content {

namespace {

uint32_t scramble(uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

float toUnit(uint32_t bits) {
    // Keeps 24 bits, which a float holds exactly, so nothing rounds up and the result stays below
    // 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

uint32_t wrap(int value, int period) {
    // The second remainder handles negatives: -1 with a period of 24 gives 23. A period of 0 means
    // no repeat.
    return static_cast<uint32_t>(period > 0 ? (value % period + period) % period : value);
}

uint32_t hash(uint32_t x, uint32_t y, uint32_t seed) {
    return scramble(x * 0x9e3779b1u + y * 0x85ebca77u + seed * 0xc2b2ae3du);
}

float octave(Vec2 at, uint32_t seed, int period) {
    const Vec2 corner{std::floor(at.x), std::floor(at.y)};
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    const uint32_t left = wrap(x, period), right = wrap(x + 1, period);
    const float across = ramp(0, 1, at.x - corner.x);
    const auto alongRow = [&](uint32_t row) {
        const float first = toUnit(hash(left, row, seed));
        return first + (toUnit(hash(right, row, seed)) - first) * across;
    };
    const float lower = alongRow(wrap(y, period));
    return (lower + (alongRow(wrap(y + 1, period)) - lower) * ramp(0, 1, at.y - corner.y)) * 2 - 1;
}

}  // namespace

float Dice::real(float low, float high) {
    // scramble(0) is 0, so without the added constant a state of 0 would never move on.
    _state = scramble(_state + 0x9e3779b9u);
    return low + (high - low) * toUnit(_state);
}

Vec2 Dice::inDisc() {
    while (true) {
        const Vec2 point{around(1), around(1)};
        if (point.lengthSquared() <= 1) return point;
    }
}

float noise(Vec2 at, uint32_t seed, int octaves, int period) {
    float sum = 0;
    float weights = 0;
    for (float weight = 1; octaves-- > 0; weight /= 2) {
        sum += weight * octave(at, ++seed, period);
        weights += weight;
        // Position and period double together, so finer octaves repeat over the same distance as
        // the first. Dividing by the summed weights keeps the result between -1 and 1.
        at = at * 2;
        period *= 2;
    }
    return sum / weights;
}

MosaicPiece mosaic(Vec2 at, uint32_t seed, int columns, int rows) {
    struct Site {
        Vec2 center;
        uint32_t id;
    };
    std::array<Site, 9> sites;
    for (int i = 0; Site & site : sites) {
        const int x = static_cast<int>(std::floor(at.x)) + i % 3 - 1;
        // i moves on here, after its use for the column, so the two lines must keep their order.
        const int y = static_cast<int>(std::floor(at.y)) + i++ / 3 - 1;
        const uint32_t id = hash(wrap(x, columns), wrap(y, rows), seed);
        site = {Vec2{x, y} + Vec2{0.1, 0.1} + Vec2{toUnit(id), toUnit(scramble(id))} * 0.8f, id};
    }
    const Site& nearest =
        *std::ranges::min_element(sites, {}, [&](const Site& site) { return (site.center - at).lengthSquared(); });

    MosaicPiece piece{nearest.center, 1, {}, Dice(nearest.id)};
    for (const Site& other : sites) {
        if (&other == &nearest) continue;
        const Vec2 outward = (other.center - nearest.center).normalized();
        // The joint is the line midway between two sites. With sites 1 apart and a point 0.2 from
        // the nearest towards the other, the edge is 0.5 - 0.2 = 0.3.
        const float edge = (lerp(nearest.center, other.center, 0.5f) - at).dot(outward);
        if (edge < piece.edge) {
            piece.edge = edge;
            piece.outward = outward;
        }
    }
    return piece;
}

}  // namespace content
