/*
 * Samples the map on a grid of spots that hold signed distances to its shapes, negative inside.
 * The constructor first lays the recipe's shapes, where overlapping ones merge by keeping the
 * smaller distance. Then weather bends the edges with seeded noise and derives the land's rim from
 * the open ground. Callers read a blend of the four nearest samples through at.
 */
#include "content/map/Terrain.h"

#include "content/map/Noise.h"

namespace content {

namespace {

/// How far from an edge its distance still matters to anyone.
constexpr float kNearReach = 200;
constexpr float kFarReach = 900;

/// Walkers keep this far from a drop and from water.
constexpr float kCliffMargin = 60;
constexpr float kShoreMargin = 30;

/// The wooded rim between open ground and the cliffs swells and thins between these widths.
constexpr float kNarrowRim = 110;
constexpr float kWideRim = 620;

// Grass has no field of its own. Laying it on open again changes nothing as long as the verge is
// not negative.
float Spot::*fieldOf(MapRecipe::Floor floor) {
    switch (floor) {
        case MapRecipe::Floor::Earth: return &Spot::earth;
        case MapRecipe::Floor::Flagstones: return &Spot::flagstones;
        case MapRecipe::Floor::Court: return &Spot::court;
        case MapRecipe::Floor::Grass: break;
    }
    return &Spot::open;
}

}  // namespace

float Spot::walkable() const {
    // Taking the largest means that all three conditions must hold for a result below 0. At 40
    // inside the land's edge, land is -40 and gives 20: too near the drop.
    return std::max({open, land + kCliffMargin, kShoreMargin - water});
}

Terrain::Terrain(const MapRecipe& recipe)
    : _columns(recipe.width / kStep + 2),
      _rows(recipe.height / kStep + 2),
      _spots(static_cast<size_t>(_columns * _rows)) {
    for (const MapRecipe::Open& open : recipe.open) {
        lay(open.shape, open.verge, kFarReach, &Spot::open);
        lay(open.shape, 0, kNearReach, fieldOf(open.floor));
    }
    for (const Shape& wood : recipe.woods) lay(wood, 0, kFarReach, &Spot::land);
    for (const Shape& water : recipe.water) lay(water, 0, kNearReach, &Spot::water);
    weather(recipe);
}

void Terrain::lay(const Shape& shape, float widening, float reach, float Spot::*field) {
    const float radius = shape.radius + widening;
    // Limits the work to samples within reach of a segment. The clamps keep indices on the grid,
    // and a box beyond the far edge gives an empty range.
    const auto samples = [](float a, float b, float margin, int count) {
        return std::pair(std::max(static_cast<int>((std::min(a, b) - margin) / kStep), 0),
                         std::min(static_cast<int>((std::max(a, b) + margin) / kStep), count - 1));
    };
    // A line with a single point has no segment and lays nothing.
    for (size_t i = 1; i < shape.line.size(); ++i) {
        const Vec2 from = shape.line[i - 1], to = shape.line[i];
        const auto [left, right] = samples(from.x, to.x, radius + reach, _columns);
        // Vertical extents shrink by kSlant, because the map shows the ground at a slant.
        const auto [bottom, top] = samples(from.y, to.y, (radius + reach) * kSlant, _rows);
        for (int y = bottom; y <= top; ++y) {
            for (int x = left; x <= right; ++x) {
                float& distance = _spots[static_cast<size_t>(y * _columns + x)].*field;
                distance = std::min(distance, distanceToSegment(Vec2{x, y} * kStep, from, to) - radius);
            }
        }
    }
}

/// Turns the ruled shapes into natural ones.
void Terrain::weather(const MapRecipe& recipe) {
    for (int i = 0; Spot & spot : _spots) {
        const Vec2 point = Vec2{i % _columns, i / _columns} * kStep;
        ++i;
        const Vec2 ground{point.x, point.y / kSlant};
        const auto waves = [&](float size, uint32_t layer, int octaves) {
            return noise(ground / size, recipe.seed * 100 + layer * 10, octaves);
        };
        const float broad = waves(420, 1, 2);
        const float fine = waves(90, 2, 3);

        const float rim = std::lerp(kNarrowRim, kWideRim, ramp(-0.55f, 0.45f, waves(1100, 3, 1)));
        spot.open += broad * 50;
        // Land extends a rim's width past the open ground: with a rim of 110, open = 100 gives
        // -10, still land. It needs the weathered open from the line above.
        spot.land = std::min(spot.land + broad * 120, spot.open - rim);
        // Beyond this distance the chasms are skipped, as the point is already well off the land.
        if (spot.land < kNearReach) {
            for (const Shape& chasm : recipe.chasms)
                spot.land = std::max(spot.land, broad * 30 - chasm.distance(point));
        }
        // Islets come after the chasms, so that one can stand inside a chasm.
        for (const Shape& islet : recipe.islets) spot.land = std::min(spot.land, islet.distance(point));
        spot.land += fine * 26;
        spot.water += broad * 36 + fine * 14;
        spot.earth += fine * 30;
        spot.flagstones += fine * 16;
        spot.lushness = waves(560, 4, 3);
        spot.mottle = fine;
    }
}

Spot Terrain::at(Vec2 point) const {
    // Stopping at _columns - 2 keeps the right-hand neighbour on the grid. Points off the map take
    // the values at its border.
    const float x = std::clamp(point.x / kStep, 0.f, static_cast<float>(_columns - 2));
    const float y = std::clamp(point.y / kStep, 0.f, static_cast<float>(_rows - 2));
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const Spot* lower = &_spots[static_cast<size_t>(row * _columns + column)];
    const Spot* upper = lower + _columns;
    const float across = x - static_cast<float>(column);
    return blend(blend(lower[0], lower[1], across), blend(upper[0], upper[1], across), y - static_cast<float>(row));
}

}  // namespace content
