// Boulders, and what hangs below the land's edge: cliffs, waterfalls and mist.
#include "content/map/Props.h"

namespace content {

namespace {

constexpr Vec2 kRocksTowardsSun{-0.62, 0.78};
constexpr float kCliffDepth = 460;
constexpr Ink kClear{0u, 0};

// One draw seeds the noise for a whole picture. Taking numbers from the dice inside a shade
// callback would instead give each point a different pattern.
uint32_t seedFrom(Dice& dice) {
    return static_cast<uint32_t>(dice.below(10000));
}

/// A face of weathered stone, made of facets about `facet` in size.
struct Stone {
    Vec2 center;  ///< Of the facet.
    float light;  ///< What the facet's tilt, its cracks and the grain add.
};

// Works in units of facets and scales the result back. The wobble bends the facets' straight
// edges, and the offsets to the seed keep the noise patterns apart.
Stone stoneAt(Vec2 point, Vec2 facet, uint32_t seed) {
    const Vec2 wobble = Vec2{noise(point / 17, seed, 2), noise(point / 17, seed + 5, 2)} * 0.13f;
    MosaicPiece piece = mosaic(Vec2{point.x / facet.x, point.y / facet.y} + wobble, seed);
    // Near a facet's edge, the sides that face the sun brighten and the others darken, by up to
    // about 0.2.
    const float bevel = ramp(0.2f, 0.02f, piece.edge) * piece.outward.dot(kRocksTowardsSun) * 0.2f;
    const float crack = ramp(0.045f, 0, piece.edge) * 0.14f;
    const float grain = noise({point.x / 6, point.y / 9}, seed + 9, 2) * 0.05f;
    // The tilt comes from the piece's own dice, not the easel's, so it goes with the facet and not
    // with the order in which points are shaded.
    return {{piece.center.x * facet.x, piece.center.y * facet.y}, piece.dice.around(0.1f) + bevel - crack + grain};
}

// Cuts a rounded block out of half planes. `outside` is the largest distance beyond any of them,
// so a point belongs to the stone only if it is within all.
void boulder(Easel easel, Vec2 radii) {
    const uint32_t seed = seedFrom(easel.dice);
    const Theme& theme = easel.theme;
    easel.brush.shade([&](Vec2 point) {
        const Vec2 place{point.x / radii.x, point.y / radii.y - 0.45f};
        // Straight cuts between a few corners make it angular.
        float outside = -place.y - 0.62f + place.x * place.x * 0.2f;
        // Started afresh from the same seed for each point, so that all points see the same
        // corners. Sharing one Dice between points would tear the outline apart.
        Dice cuts(seed);
        // Seven cuts, from -0.6 to 3.72 radians, go round the sides and the top; the base line
        // closes the bottom.
        for (float angle = -0.6f; angle < 4; angle += 0.72f) {
            const Vec2 outward = heading(angle + cuts.around(0.25f));
            outside = std::max(outside, place.dot(outward) - cuts.real(0.76f, 1));
        }
        // Multiplying by radii.y turns the relative distance back into drawing units, so the soft
        // edge is equally thin on a pebble-sized rock and a crag.
        const float alpha = ramp(0.8f, -0.8f, outside * radii.y + noise(point / 9, seed) * 1.5f);
        if (alpha == 0) return kClear;

        const Stone stone = stoneAt(point, {radii.x * 0.62f, radii.y * 0.85f}, seed);
        const float light =
            0.5f + 0.3f * place.dot(kRocksTowardsSun) + stone.light - ramp(-0.2f, -0.6f, place.y) * 0.14f;
        // Adding place.y makes moss gather towards the top.
        const float moss = ramp(0.5f, 0.7f, noise(point / 15, seed + 3, 3) + place.y * 0.6f);
        return Ink(mix(theme.rock(light), theme.grass(light - 0.1f), moss * 0.85f), alpha);
    });
}

/// A column of rock that hangs from its foot and is lost in the mist.
void cliff(Easel easel) {
    const uint32_t seed = seedFrom(easel.dice);
    const Theme& theme = easel.theme;
    easel.brush.shade([&](Vec2 point) {
        // 0 at the foot, 1 at the full depth, negative above the foot.
        const float down = -point.y / kCliffDepth;
        // Narrows from 84 at the foot to 38 at the bottom, give or take the noise. The max stops
        // it from widening above the foot.
        const float halfWidth = 84 - 46 * std::max(down, 0.f) + noise({0, point.y / 46}, seed, 3) * 15;
        const float across = point.x / halfWidth;
        // An ellipse that rounds off the top, 34 above the foot. The kind's height is 0, so this
        // part lies in the margin that PropPicture::paint adds.
        const float cap = Vec2{across, point.y / 34}.length();
        const float outside = point.y > 0 ? cap : std::abs(across);
        // The second factor dissolves the column in its lower part, with noise so that it does not
        // end in a straight line.
        const float alpha = ramp(1, 0.975f, outside) * ramp(0.98f, 0.55f, down + noise(point / 50, seed) * 0.08f);
        if (alpha == 0) return kClear;

        const Stone stone = stoneAt(point, {44, 120}, seed);
        const float strata = noise({point.x / 70, point.y / 7}, seed + 2, 2) * 0.06f;
        // Close to 1 on the ground's surface and 0 on the face below; the noise frays the line
        // between them.
        const float top = ramp(1.02f, 0.94f, cap + noise(point / 14, seed, 2) * 0.14f);
        const float underLip = ramp(0.3f, 0.08f, down) * (1 - top) * 0.2f;
        const float light =
            std::lerp(0.5f - across * 0.2f - across * across * 0.1f, 0.72f, top) + stone.light + strata - underLip;
        const float moss =
            ramp(0.25f, 0.45f, noise({point.x / 22, point.y / 34}, seed + 3, 3) - down * 0.7f + top * 0.2f);
        const Rgb color = mix(theme.rock(light), theme.grass(light - 0.12f), moss * 0.9f);
        // The deeper the rock, the more it takes on the haze, up to 0.85 of it.
        return Ink(mix(color, mix(theme.peaks, theme.mist, 0.6f), ramp(0.15f, 0.95f, down) * 0.85f), alpha);
    });
}

void waterfall(Easel easel) {
    const uint32_t seed = seedFrom(easel.dice);
    const Theme& theme = easel.theme;
    easel.brush.shade([&](Vec2 point) {
        const float down = -point.y / kCliffDepth;
        const float streaks = noise({point.x / 7, point.y / 130}, seed, 3);
        // Three fades multiplied: ragged sides, the lower end from 0.6 of the depth on, and the
        // lip, which is gone 10 above the foot.
        const float alpha = ramp(66, 44, std::abs(point.x) + streaks * 16) * ramp(1, 0.6f, down) * ramp(10, 0, point.y);
        return Ink(theme.water(0.62f + ramp(0, 0.4f, down) * 0.24f + streaks * 0.36f), alpha);
    });
}

void mist(Easel easel) {
    const uint32_t seed = seedFrom(easel.dice);
    easel.brush.shade([&](Vec2 point) {
        const float billows = noise({point.x / 90, point.y / 44}, seed, 4);
        const float body = 1 - Vec2{point.x / 270, point.y / 100}.length();
        // The last factor brings the mist to nothing at the rim of its ellipse however strong the
        // billows are, so no hard border shows.
        return Ink(easel.theme.mist, ramp(0, 0.9f, body * (1 + billows)) * 0.85f * ramp(0, 0.1f, body));
    });
}

void pebbles(Easel easel) {
    auto& [brush, theme, dice] = easel;
    for (int i = 0; i < 5; ++i) {
        const Vec2 place = dice.inDisc();
        const Vec2 center{place.x * 30, place.y * 14};
        const Vec2 radii = Vec2{1, 0.66} * dice.real(3, 8);
        brush.dab(center + Vec2{1.5, -1.5}, radii, {theme.earth(0), 0.5f});
        brush.dab(center, radii, theme.rock(0.58f));
        // The highlight sits to the upper left, over a shade laid to the lower right.
        brush.dab(center + Vec2{-0.2, 0.22} * radii.x, radii * 0.62f, theme.rock(0.84f));
    }
}

void steppingStone(Easel easel) {
    easel.brush.shade([&](Vec2 point) {
        // Distance from the middle of an uneven disc, 1 at its edge. A lift of 12 gives the same
        // disc 12 lower, which serves as the stone's side.
        const auto distanceAt = [&](float lift) {
            return Vec2{point.x / 48, (point.y + lift) / 29}.length() +
                   noise({point.x / 24, (point.y + lift) / 24}, 4) * 0.12f;
        };
        const float top = ramp(1, 0.95f, distanceAt(0)), side = ramp(1, 0.95f, distanceAt(12));
        // The seed is fixed and the dice unused, so variants differ only in size. The top gets 0.5
        // more light than the side.
        const Rgb stone = easel.theme.rock(0.28f + top * 0.5f + stoneAt(point, {50, 34}, 4).light * 0.6f);
        const float solid = std::max(top, side);
        // Around the lower disc a rim of bright water fades out by 1.3 times its radius.
        return Ink(mix(easel.theme.water(1), stone, solid), std::max(solid, ramp(1.3f, 1, distanceAt(12)) * 0.6f));
    });
}

/// Marks where a jump begins.
void jumpStone(Easel easel) {
    constexpr Rgb kSpirit = 0x9cfff0;
    Brush& brush = easel.brush;
    const Shades& stone = easel.theme.paving;
    // Discs are stacked, each hiding the middle of the one before. The lowered dark one leaves a
    // rim, and 54 under 51 leaves a glowing ring 3 wide.
    const auto disc = [&](float lift, float radius, Ink ink) { brush.dab({0, lift}, {radius, radius * 0.62f}, ink); };
    brush.glow({0, 0}, {104, 66}, {kSpirit, 0.55f});
    disc(-7, 62, stone(0.2f));
    disc(0, 62, stone(0.75f));
    disc(0, 54, kSpirit);
    disc(0, 51, easel.theme.roof(0.4f));
    for (int i = 0; i < 8; ++i) {
        const Vec2 out = heading(static_cast<float>(i) * std::numbers::pi_v<float> / 4);
        // Flattened by 28 / 46, about the same as the discs, so the star lies in their plane.
        const Vec2 tip{out.x * 46, out.y * 28};
        brush.leaf(tip * 0.25f, tip, 8, kSpirit);
    }
    brush.glow({0, 0}, {36, 23}, {0xffffff, 0.85f});
}

constexpr PropKind kRocks[] = {
    {"jump stone", jumpStone, {130, 40}, 70, PropLayer::Flat},
    {.name = "rock",
     .paint =
         [](Easel easel) {
             boulder(easel, {44, 32});
         },
     .size = {90, 50},
     .variants = 8,
     .shadow = 44,
     .footprint = 40},
    {.name = "boulder",
     .paint =
         [](Easel easel) {
             boulder(easel, {88, 84});
         },
     .size = {180, 130},
     .depth = 30,
     .variants = 6,
     .shadow = 92,
     .footprint = 80,
     .solid = true},
    {.name = "crag",
     .paint =
         [](Easel easel) {
             // A cut at full distance stands 1.45 * 170 = 246 above the foot, within the height of
             // 260 given below.
             boulder(easel, {76, 170});
         },
     .size = {160, 260},
     .depth = 50,
     .variants = 4,
     .shadow = 96,
     .footprint = 76,
     .solid = true},
    {"pebbles", pebbles, {80, 24}, 24, PropLayer::Flat, 6},
    {"stepping stone", steppingStone, {130, 40}, 60, PropLayer::Flat, 3},
    {"cliff", cliff, {120, 0}, kCliffDepth, PropLayer::Abyss, 7},
    {"waterfall", waterfall, {80, 0}, kCliffDepth, PropLayer::Abyss, 3},
    {"mist", mist, {460, 60}, 110, PropLayer::Abyss, 5},
};

}  // namespace

std::span<const PropKind> rockKinds() {
    return kRocks;
}

}  // namespace content
