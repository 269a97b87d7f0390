/*
 * Works out the colour and opacity of each ground pixel from the terrain's Spot there and one
 * repeating table of fine grain. paint() interpolates Spots along a row and hands each pixel to
 * colorAt(), which starts from meadow and lays earth, flagstones, court and water over it in that
 * order, each step blending into the colour it is given. Distances in a Spot are negative inside
 * the thing they measure.
 */
#include "content/map/Ground.h"

namespace content {

namespace {

constexpr int kGrainSize = 512;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vec2 kTowardsSun{-0.55, 0.83};
constexpr Vec2 kFlagstone{62, 40};
constexpr float kCourtRing = 58;
constexpr Rgb kInlay = 0xd8b460;

// The mask needs kGrainSize to be a power of two. It also wraps negative coordinates: x = -1 gives
// column 511, x = 512 column 0.
size_t grainIndex(int x, int y) {
    return static_cast<size_t>((y & (kGrainSize - 1)) * kGrainSize + (x & (kGrainSize - 1)));
}

/// How far a point lies outside the eight-petalled lotus in the middle of a court.
float outsideLotus(float radius, float angle, float size) {
    // offAxis is 0 along a petal's axis and 1 midway between two petals, so the outline runs from
    // size at the tips in to 0.64 * size (1 - 0.09 - 0.27) at the notches. The result is negative
    // inside.
    const float offAxis = std::abs(std::remainder(angle, kPi / 4)) / (kPi / 8);
    return radius - size * (1 - 0.09f * offAxis - 0.27f * offAxis * offAxis * offAxis);
}

}  // namespace

// Court shapes are copied, but terrain and theme are kept by reference and must outlive this
// object.
Ground::Ground(const MapRecipe& recipe, const Terrain& terrain, const Theme& theme) : _terrain(terrain), _theme(theme) {
    for (const MapRecipe::Open& open : recipe.open) {
        if (open.floor == MapRecipe::Floor::Court) _courts.push_back(open.shape);
    }
}

const std::vector<Ground::Grain>& Ground::grains() {
    static const std::vector<Grain> all = [] {
        std::vector<Grain> grains(kGrainSize * kGrainSize);
        for (int i = 0; Grain & grain : grains) {
            const Vec2 place = Vec2{i % kGrainSize, i / kGrainSize} / kGrainSize;
            ++i;
            // The noise period equals the units across and stretch is whole, so the pattern meets
            // itself at the tile's edges: waves(24, 2, ...) covers 24 units across and 48 upwards,
            // which is two full periods.
            const auto waves = [&](int across, int stretch, uint32_t seed, int octaves) {
                return noise(Vec2{place.x, place.y * static_cast<float>(stretch)} * static_cast<float>(across), seed,
                             octaves, across);
            };
            grain = {waves(24, 2, 1, 2) * 0.4f, waves(16, 2, 5, 3) * 0.7f + waves(170, 1, 9, 1) * 0.4f,
                     waves(8, 4, 13, 2)};
        }
        // Tufts of blades, each lighter towards its tip.
        Dice dice(3);
        for (int tuft = 0; tuft < 2600; ++tuft) {
            const Vec2 foot{dice.real(0, kGrainSize), dice.real(0, kGrainSize)};
            const float light = dice.around(0.55f);
            for (int blade = 0; blade < 4; ++blade) {
                const float lean = dice.around(0.8f), length = dice.real(6, 13);
                for (float up = 0; up < length; ++up) {
                    // Adding kGrainSize keeps x positive when a blade leans left, so the cast to
                    // int rounds down as floor does. grainIndex() wraps the extra tile away.
                    const float x = foot.x + kGrainSize + lean * (4 + up * (0.4f + up / 22));
                    const float share = x - std::floor(x);
                    for (const int side : {0, 1}) {
                        float& value =
                            grains[grainIndex(static_cast<int>(x) + side, static_cast<int>(foot.y + up))].grass;
                        value = std::lerp(value, light - 0.6f + 1.3f * up / length, side ? share : 1 - share);
                    }
                }
            }
        }
        return grains;
    }();
    return all;
}

Canvas Ground::paint(int left, int bottom, int size) const {
    constexpr int kStep = Terrain::kStep;
    const std::vector<Grain>& grain = grains();
    Canvas canvas(size, size);
    for (int y = bottom; y < bottom + size; ++y) {
        const std::span<uint32_t> row = canvas.row(bottom + size - 1 - y);
        Spot next = _terrain.at({left, y});
        // Terrain is sampled once per kStep pixels and interpolated between, each right-hand
        // sample serving as the next left-hand one. The inner loop runs whole steps, so size must
        // be a multiple of kStep, or it would write past the row.
        for (int start = left; start < left + size; start += kStep) {
            const Spot first = std::exchange(next, _terrain.at({start + kStep, y}));
            if (first.land > 40) continue;
            for (int x = start; x < start + kStep; ++x) {
                const Spot spot = blend(first, next, static_cast<float>(x - start) / kStep);
                const Grain& fine = grain[grainIndex(x, y)];
                const float alpha = ramp(1.5f, -1.5f, spot.land - fine.grass * 9 - fine.soil * 12);
                row[static_cast<size_t>(x - left)] = colorAt({x, y}, spot, fine).toPixel(alpha);
            }
        }
    }
    return canvas;
}

Rgb Ground::colorAt(Vec2 point, const Spot& spot, const Grain& grain) const {
    const float woodShade = ramp(-60, 170, spot.open) * 0.2f;
    const float trodden = ramp(110, 0, spot.paved()) * 0.09f;
    const float brink = ramp(-16, 2, spot.land + grain.soil * 8) * 0.2f;
    Rgb color = _theme.grass(0.62f - spot.lushness * 0.28f + spot.mottle * 0.11f + grain.grass * 0.15f - woodShade +
                             trodden - brink);

    // Earth also shows as a rim around other things: 4 pixels past flagstones, 14 past a court, 24
    // past water. At 20 pixels from a shore, bare is at most -4, so the point counts as earth.
    const float bare = std::min({spot.earth, spot.flagstones - 4, spot.court - 14, spot.water - 24});
    // Cover ends where the sum below reaches 12, and grain near -1 can lower that sum by 16 + 12,
    // hence the bound of 40.
    if (bare < 40) {
        const float cover = ramp(12, -16, bare + grain.grass * 16 + grain.soil * 12);
        const float light = 0.52f + ramp(0, -60, bare) * 0.16f + grain.soil * 0.12f + spot.mottle * 0.1f;
        color = mix(color, _theme.earth(light - ramp(20, -20, spot.flagstones) * 0.3f), cover);
    }
    if (spot.flagstones < 60) color = withFlagstones(color, point, grain);
    if (spot.court < 10) color = withCourt(color, point, spot, grain);
    if (spot.water < 12) color = withWater(color, point, spot, grain);
    return color;
}

/// Stones are laid whole, and thin out towards the road's edge.
Rgb Ground::withFlagstones(Rgb below, Vec2 point, const Grain& grain) const {
    MosaicPiece stone = mosaic({point.x / kFlagstone.x, point.y / kFlagstone.y}, 1);
    const Spot bed = _terrain.at({stone.center.x * kFlagstone.x, stone.center.y * kFlagstone.y});
    // Every point of a stone gets the same draw, and the stone's centre is what is tested, so a
    // stone is kept or dropped whole. Later draws must keep their order, or stones would change
    // their shade.
    if (bed.flagstones > stone.dice.real(-16, 14)) return below;

    const float edge = stone.edge + grain.soil * 0.022f;
    const float bevel = ramp(0.13f, 0.04f, edge) * stone.outward.dot(kTowardsSun) * 0.2f;
    const Rgb face = _theme.paving(0.68f + stone.dice.around(0.1f) + bevel + grain.soil * 0.07f - bed.lushness * 0.06f);
    const Rgb joint = mix(below, _theme.grass(0.3f + grain.grass * 0.2f), ramp(-0.3f, 0.3f, bed.mottle + bed.lushness));
    return mix(joint, mix(face, _theme.earth(0.8f), stone.dice.real(0, 0.28f)), ramp(0.022f, 0.05f, edge));
}

/// Rings of dressed slabs around an inlaid lotus.
Rgb Ground::withCourt(Rgb below, Vec2 point, const Spot& spot, const Grain& grain) const {
    const Shape& court = *std::ranges::min_element(_courts, {}, [&](const Shape& it) { return it.distance(point); });
    const Vec2 offset = point - court.line.front();
    const float radius = groundLength(offset), angle = std::atan2(offset.y / kSlant, offset.x);
    const float rings = std::max(std::round(court.radius / kCourtRing), 1.f);
    const float ringWidth = court.radius / rings, ring = std::floor(radius / ringWidth);
    if (radius > court.radius) return below * (1 - 0.4f * ramp(offset.y < 0 ? 10 : 3, 0, radius - court.radius));

    // Rings of 4, 8, 12 slabs keep the slabs of similar length. The + 1 keeps the count positive
    // for angles down to -pi, and ring / 2 shifts odd rings by half a slab to stagger the joints.
    const float slabs = ring * 4 + 4;
    const float around = (angle / (2 * kPi) + 1) * slabs + ring / 2;
    const float toRingJoint = ringWidth * (0.5f - std::abs(radius / ringWidth - ring - 0.5f));
    const float toSlabJoint = 2 * kPi * radius / slabs * (0.5f - std::abs(around - std::floor(around) - 0.5f));
    const float lotusRings = std::min(std::floor(rings / 2), 3.f);
    const bool inLotus = ring < lotusRings;
    const float joint = inLotus ? ringWidth * lotusRings - radius : std::min(toRingJoint, toSlabJoint);

    // fmod gives both parts of a slab cut by the jump of atan2 at pi the same seed: in ring 1,
    // with 8 slabs, numbers 4 and 12 both lead to 104. The lotus uses one seed, so its stone has
    // no slabs.
    Dice slab(static_cast<uint32_t>(inLotus ? 0 : ring * 100 + std::fmod(std::floor(around), slabs)));
    const bool isBand = ring == rings - 1 || ring == lotusRings;
    const float light = (isBand ? 0.5f : 0.72f) + slab.around(0.06f) + grain.soil * 0.06f + spot.mottle * 0.07f +
                        ramp(6, 3, joint) * 0.07f - ramp(2.6f, 0.6f, joint) * 0.42f;
    Rgb color = mix(_theme.paving(light), _theme.roof(light), isBand ? 0.22f : 0);
    if (inLotus) {
        const float size = ringWidth * lotusRings - 10;
        color = mix(color, _theme.roof(light - 0.1f), 0.5f);
        // Painted from the outside in, each over the last: the large lotus, a smaller one turned
        // by half a petal, and a round heart.
        for (const float outside : {outsideLotus(radius, angle, size),
                                    outsideLotus(radius, angle + kPi / 8, size * 0.66f), radius - size * 0.2f}) {
            color = mix(color, _theme.paving(light + 0.1f + std::max(outside, -40.f) / 150), ramp(1, -1, outside));
            color = mix(color, kInlay * (0.9f + grain.soil * 0.1f), ramp(3.5f, 1.5f, std::abs(outside)));
        }
    }
    const float moss = ramp(0.25f, 0.6f, spot.mottle + grain.soil * 0.3f) * ramp(7, 0, joint);
    return mix(color, _theme.grass(0.4f), moss * 0.8f);
}

Rgb Ground::withWater(Rgb below, Vec2 point, const Spot& spot, const Grain& grain) const {
    const float depth = -spot.water + grain.soil * 3;
    // The far bank shows its face, and shades the water below it.
    const float belowBank = _terrain.at(point + Vec2{0, 16}).water + grain.soil * 3;
    const float glint = ramp(0.07f, 0, std::abs(grain.ripples + spot.mottle * 0.5f - 0.15f)) *
                        ramp(-0.2f, 0.5f, spot.mottle - spot.lushness);
    const float foam = ramp(3.5f, 0, std::abs(std::min(depth, -belowBank) - 7 + grain.ripples * 7));
    const float light = 0.68f - ramp(0, 170, depth) * 0.44f + grain.ripples * 0.05f - spot.lushness * 0.1f -
                        ramp(-40, 0, belowBank) * 0.08f;

    Rgb water = mix(_theme.water(light), _theme.earth(0.7f + grain.soil * 0.3f), ramp(45, 0, depth) * 0.3f);
    water = mix(water, _theme.water(1),
                std::max({glint * 0.4f, foam * 0.55f, ramp(-50, 0, spot.land + grain.ripples * 40) * 0.6f}));
    water = mix(water, _theme.earth(0.2f + grain.soil * 0.16f), ramp(-1.5f, 1.5f, belowBank));
    // The ground darkens from 11 pixels outside the waterline, then gives way to water within 2.5
    // pixels. colorAt() calls this up to 12 pixels out to include that wet strip.
    return mix(below * (1 - ramp(-11, 0, depth) * 0.16f), water, ramp(-1, 1.5f, depth));
}

}  // namespace content
