// Trees, shrubs and flowers. Crowns are heaps of small dabs, lit from the upper left.
#include "content/map/Props.h"

namespace content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Nearly a unit vector, so its dot product with a place in the unit disc runs from about -1 to 1:
// positive on the sunlit upper left, negative on the lower right. Y grows upwards from the foot.
constexpr Vec2 kTowardsSun{-0.5, 0.85};

// Each set runs from its darkest colour to its lightest, the order in which a light value is meant
// to climb through it.
constexpr Shades kBark{0x241a1c, 0x4a3428, 0x7a5c40, 0xa88c64};
constexpr Shades kPeach{0x8e3f66, 0xd9749a, 0xf7b2c4, 0xfff0ee};
constexpr Shades kMaple{0x5a1a24, 0xa8322a, 0xe06a30, 0xfcbc58};
constexpr Shades kGinkgo{0x6a4a1c, 0xbc8822, 0xecc43c, 0xfff0a0};
constexpr Shades kWisteria{0x30246a, 0x6650b0, 0xa48ce0, 0xeadcff};
// 0xfffaf0 stands here twice, so an even draw picks it twice as often as each of the others.
constexpr Rgb kFlowers[] = {0xfffaf0, 0xffd860, 0xf6a0bc, 0xb4a8f4, 0xfffaf0, 0xf08468};

/// A rounded mass of leaves; `light` is how much sun its middle gets.
void clump(Easel easel, Vec2 center, float radius, const Shades& shades, float light) {
    auto& [brush, theme, dice] = easel;
    // The dark underside goes down first, shifted away from the sun, so that it shows only between
    // and below the leaves that follow.
    brush.dab(center + Vec2{2, -3}, Vec2{0.9, 0.66} * radius, shades(light - 0.36f));
    // The count grows with the area: a radius of 42 takes 252 dabs, one of 24 takes 83.
    for (int i = 0; static_cast<float>(i) < radius * radius / 7; ++i) {
        const Vec2 place = dice.inDisc();
        const float lit = light + 0.34f * place.dot(kTowardsSun) + dice.around(0.11f);
        // Random values go into named constants or braces, which C++ evaluates in order. Several
        // draws among the arguments of one call could come in a different order with each compiler
        // and change the picture.
        const Vec2 radii{dice.real(3.2f, 6), dice.real(2, 3.2f)};
        const float turn = dice.around(0.9f) - place.x * 0.7f;
        brush.dab(center + Vec2{place.x, place.y * 0.76f} * radius, radii, {shades(lit), 0.92f}, turn);
    }
}

// An ellipse filled with clumps, measured from the plant's foot.
struct Crown {
    float height;  ///< Of its middle.
    Vec2 radii;
    int clumps;
    float clumpRadius;
};

// Spreads the clumps evenly over the unit disc, in the way of seeds in a sunflower head. The
// places are relative, so trunk and foliage can both map them onto the same crown through pointOf.
std::vector<Vec2> spread(Dice& dice, const Crown& crown) {
    constexpr float kGoldenAngle = 2.4f;
    const float start = dice.real(0, 2 * kPi);
    std::vector<Vec2> places;
    for (int i = 0; i < crown.clumps; ++i) {
        const auto n = static_cast<float>(i);
        // The square root gives each clump an equal share of the area. For 22 clumps it runs from
        // 0.15 to 0.99; without it they would crowd in the middle.
        const float out = std::sqrt((n + 0.5f) / static_cast<float>(crown.clumps));
        // The jitter hides the spiral, and can push an outer place slightly beyond the unit disc.
        places.push_back(heading(start + n * kGoldenAngle) * out + dice.inDisc() * 0.16f);
    }
    // The outer clumps first, so that the middle bulges towards the viewer.
    std::ranges::reverse(places);
    return places;
}

// Maps the unit disc onto the crown's ellipse. For kRoundCrown the place {0, 1} lands at 205 + 82
// = 287 above the foot.
Vec2 pointOf(const Crown& crown, Vec2 place) {
    return {place.x * crown.radii.x, crown.height + place.y * crown.radii.y};
}

// Paints in the order given, so later clumps cover earlier ones. A clump's own light depends on
// where it sits in the crown, about 0.35 to 0.75, and clump then shades its leaves around that
// value.
void foliage(Easel easel, const Crown& crown, const std::vector<Vec2>& places, const Shades& shades) {
    for (const Vec2 place : places) {
        clump(easel, pointOf(crown, place), crown.clumpRadius * easel.dice.real(0.8f, 1.2f), shades,
              0.55f + 0.2f * place.dot(kTowardsSun));
    }
}

void trunk(Easel easel, const Crown& crown, const std::vector<Vec2>& places) {
    auto& [brush, theme, dice] = easel;
    // The limbs part below the crown: for kRoundCrown at (205 - 82) * 0.7, about 86 above the
    // foot.
    const Vec2 fork{dice.around(18), (crown.height - crown.radii.y) * 0.7f};
    for (const float side : {-1.f, 1.f}) brush.limb({0, 22}, {side * 6, 2}, {side * 24, -3}, 14, 4, kBark);
    // Every third clump gets a limb, so 22 places make 8. The tips are clump middles, which lets
    // the foliage hide their ends.
    for (size_t i = 0; i < places.size(); i += 3) {
        const Vec2 tip = pointOf(crown, places[i]);
        brush.limb(fork, Vec2{tip.x * 0.7f, fork.y + 20} + dice.inDisc() * 24, tip, 13, 3, kBark);
    }
    // Painted after the limbs to cover the point where they start. It bows to the side opposite
    // the fork.
    brush.limb({0, 6}, {-fork.x, fork.y / 2}, fork, 24, 16, kBark);
}

// The same places serve both steps, since a second spread would draw new ones and leave limbs
// ending in the air. The trunk must come first, or it would lie over the leaves.
void broadleaf(Easel easel, const Crown& crown, const Shades& shades) {
    const std::vector<Vec2> places = spread(easel.dice, crown);
    trunk(easel, crown, places);
    foliage(easel, crown, places, shades);
}

constexpr Crown kRoundCrown{205, {112, 82}, 22, 42};
// Its clumps have a radius of 29 against 42 in the round crown, over an ellipse nearly as large,
// so more of the limbs shows through.
constexpr Crown kAiryCrown{180, {122, 66}, 24, 29};
constexpr Crown kTallCrown{205, {84, 100}, 24, 32};

void willow(Easel easel) {
    auto& [brush, theme, dice] = easel;
    constexpr Crown kCrown{235, {88, 44}, 11, 30};
    constexpr int kStrands = 120;
    // The crown goes first, because the strands have to hang in front of it.
    broadleaf(easel, kCrown, theme.leaves);
    for (int strand = 0; strand < kStrands; ++strand) {
        const Vec2 place = dice.inDisc();
        const Vec2 root = pointOf(kCrown, place) + Vec2{0, 18};
        // Strands drift outwards as they fall. The lowest end is about 235 - 44 + 18 - 160 = 49
        // above the foot, clear of the ground.
        const Vec2 end = root + Vec2{place.x * 50, -dice.real(70, 160)};
        // Later strands lie in front and are lighter: this part climbs from 0.42 to 0.84.
        const float light = 0.42f + 0.42f * static_cast<float>(strand) / kStrands + 0.16f * place.dot(kTowardsSun);
        for (float t = 0; t < 1; t += 0.055f) {
            // The middle control point stands straight above the end, so a strand arches outwards
            // before it hangs down.
            const Vec2 at = curve(root, {end.x, root.y + 8}, end, t);
            brush.leaf(at, at + Vec2{dice.around(5), -12}, 3.4f, theme.leaves(light + 0.1f - t * 0.2f));
        }
    }
}

// A flat cushion of needles over a dark base. Tufts are painted from the bottom up, growing
// lighter, so that the sunlit top overlaps the shaded underside.
void pinePad(Easel easel, Vec2 center, float radius) {
    auto& [brush, theme, dice] = easel;
    const auto needles = [&](float light) { return mix(easel.theme.leaves(light), 0x1c6a68, 0.3f); };
    brush.dab(center, {radius * 0.9f, radius * 0.26f}, needles(0) * 0.85f);
    const int tufts = static_cast<int>(radius * 1.3f);
    for (int tuft = 0; tuft < tufts; ++tuft) {
        const float rise = static_cast<float>(tuft) / static_cast<float>(tufts);
        // Narrows the pad from its full width at the bottom to about 0.4 of it at the top.
        const float across = dice.around(1) * std::sqrt(1 - rise * 0.85f);
        const Vec2 root = center + Vec2{across, rise * 0.46f - 0.2f} * radius;
        const Rgb color = needles(0.12f + rise * 0.72f - across * 0.14f + dice.around(0.08f));
        // Eight needles fan over the upper half circle, so none points far downwards.
        for (float angle = 0.1f; angle < kPi; angle += 0.42f) {
            const float turn = dice.around(0.15f);
            brush.leaf(root, root + heading(angle + turn) * dice.real(10, 15), 2.8f, color);
        }
    }
}

void pine(Easel easel) {
    auto& [brush, theme, dice] = easel;
    float side = dice.chance(0.5f) ? 1 : -1;
    // The trunk bends to one side and its top leans back to the other.
    const Vec2 foot{0, 6}, bend{side * dice.real(40, 75), 150}, top{-side * dice.real(0, 30), 300};
    brush.limb(foot, bend, top, 25, 7, kBark);
    // Six boughs, from t = 0.42 to 0.895. As side flips before each, they alternate, the first
    // growing opposite to the bend.
    for (float t = 0.42f; t < 0.95f; t += 0.095f) {
        side = -side;
        const Vec2 joint = curve(foot, bend, top, t);
        // Boughs shorten with height: the lowest reach 71 to 104 sideways, the highest 30 to 44.
        const Vec2 tip = joint + Vec2{side * (1.25f - t) * dice.real(85, 125), dice.around(8)};
        brush.limb(joint, lerp(joint, tip, 0.5f) + Vec2{0, -22}, tip, 9, 4, kBark);
        pinePad(easel, tip + Vec2{0, 6}, (1.7f - t) * dice.real(46, 56));
    }
    pinePad(easel, top, 46);
}

void bamboo(Easel easel) {
    auto& [brush, theme, dice] = easel;
    constexpr int kCulms = 11;
    for (int culm = 0; culm < kCulms; ++culm) {
        // Culms are painted from back to front: a later one stands lower in the picture and is
        // lighter.
        const float near = static_cast<float>(culm) / kCulms;
        const Vec2 foot{dice.around(48), 22 - near * 30};
        const Vec2 top{foot.x * 1.7f + dice.around(26), dice.real(230, 330)};
        // With the control point straight above the foot, a culm rises upright and leans only
        // further up.
        const Vec2 bend{foot.x, top.y * 0.6f};
        const Rgb stem = theme.leaves(0.4f + near * 0.4f);
        brush.limb(foot, bend, top, 7, 2.5f, {stem * 0.5f, stem * 0.85f, stem * 1.1f, stem * 1.3f});
        for (float t = 0.08f; t < 1.05f; t += 0.09f) {
            const Vec2 joint = curve(foot, bend, top, t);
            brush.line({joint - Vec2{3, 0}, joint + Vec2{3, 0}}, 1.5f, theme.leaves(0.95f));
            // Only joints above t = 0.42 carry leaves, 7 of the 11, which keeps the lower stems
            // bare.
            for (int spray = 0; spray < 3 && t > 0.42f; ++spray) {
                const Vec2 root = joint + dice.inDisc() * 30;
                // Leaves point away from the stem and somewhat down, whichever side their root
                // falls on.
                const float droop = root.x > joint.x ? -0.5f : kPi + 0.5f;
                const Rgb color = theme.leaves(near * 0.42f + t * 0.45f + dice.around(0.12f));
                for (const float fan : {-0.6f, 0.f, 0.6f}) {
                    const float turn = dice.around(0.2f);
                    brush.leaf(root, root + heading(droop + fan + turn) * dice.real(18, 28), 5, color);
                }
            }
        }
    }
}

void shrub(Easel easel) {
    // Low enough for the clumps to reach the ground, so no trunk is needed.
    constexpr Crown kCrown{26, {36, 14}, 6, 24};
    foliage(easel, kCrown, spread(easel.dice, kCrown), easel.theme.leaves);
}

void blossom(Brush& brush, Vec2 center, float radius, Rgb color) {
    // Five petals, 0.4 pi apart, flattened to match the slanted view. The upper ones are a little
    // lighter.
    for (int petal = 0; petal < 5; ++petal) {
        const Vec2 out = heading(static_cast<float>(petal) * 0.4f * kPi);
        brush.dab(center + Vec2{out.x, out.y * 0.75f} * radius, Vec2{0.75, 0.65} * radius,
                  color * (0.94f + out.y * 0.06f));
    }
    // Comes last, to cover the place where the petals meet.
    brush.dab(center, Vec2{0.45, 0.4} * radius, 0xf0b83c);
}

void azalea(Easel easel) {
    shrub(easel);
    // Drawn once, outside the loop, so one plant bears a single colour.
    const Rgb color = kFlowers[easel.dice.below(std::size(kFlowers))];
    for (int i = 0; i < 30; ++i) {
        const Vec2 place = easel.dice.inDisc();
        blossom(easel.brush, {place.x * 48, 32 + place.y * 22}, easel.dice.real(2, 3.2f), color);
    }
}

// A fan of grass. The same lean moves a blade's root and tilts it, so blades spread from the
// middle; later ones are lighter and in front. A count of 0 paints nothing.
void blades(Easel easel, Vec2 foot, int count, float height) {
    auto& [brush, theme, dice] = easel;
    for (int blade = 0; blade < count; ++blade) {
        const float lean = dice.around(1);
        const Vec2 root = foot + Vec2{lean * height * 0.25f, dice.around(2)};
        const float light = 0.25f + 0.7f * static_cast<float>(blade) / static_cast<float>(count);
        brush.leaf(root, root + heading(kPi / 2 - lean * 0.65f) * height * dice.real(0.6f, 1), 3, theme.grass(light));
    }
}

void tuft(Easel easel) {
    easel.brush.glow({5, 0}, {26, 9}, {easel.theme.grass(0), 0.4f});
    blades(easel, {}, 18, 26);
}

void flowers(Easel easel) {
    const Rgb color = kFlowers[easel.dice.below(std::size(kFlowers))];
    for (int i = 0; i < 9; ++i) {
        const Vec2 place = easel.dice.inDisc();
        const Vec2 foot{place.x * 44, place.y * 22};
        blades(easel, foot, 5, 13);
        blossom(easel.brush, foot + Vec2{0, 11}, easel.dice.real(1.8f, 2.9f), color);
    }
}

void reeds(Easel easel) {
    blades(easel, {}, 26, 58);
    for (int i = 0; i < 5; ++i) {
        const Vec2 head{easel.dice.around(22), easel.dice.real(50, 70)};
        // Stems start at a third of the head's offset, so they converge towards the foot. The
        // head's tilt roughly follows its stem.
        easel.brush.line({{head.x / 3, 10}, head}, 1.2f, easel.theme.grass(0.7f));
        easel.brush.dab(head, {2.6, 8}, easel.theme.earth(0.95f), -head.x / 70);
    }
}

void lotus(Easel easel) {
    auto& [brush, theme, dice] = easel;
    for (int pad = 0; pad < 7; ++pad) {
        const Vec2 place = dice.inDisc();
        const Vec2 center{place.x * 52, place.y * 28};
        const Vec2 radii = Vec2{1, 0.6} * dice.real(11, 21);
        brush.dab(center + Vec2{2, -3}, radii, {theme.water(0), 0.55f});
        brush.dab(center, radii, theme.leaves(dice.real(0.55f, 0.8f)));
        for (float angle = 0; angle < 2 * kPi; angle += 0.7f) {
            const Vec2 out = heading(angle);
            brush.line({center, center + Vec2{out.x * radii.x, out.y * radii.y} * 0.85f}, 0.8f,
                       {theme.leaves(1), 0.5f});
        }
    }
    const Vec2 bloom = dice.inDisc() * 20;
    // Petals go in pairs from the outermost inwards, so the upright one ends in front and is the
    // lightest.
    for (const float lean : {-1.3f, 1.3f, -0.8f, 0.8f, -0.35f, 0.35f, 0.f}) {
        brush.leaf(bloom, bloom + heading(kPi / 2 + lean) * 18, 8, kPeach(0.9f - std::abs(lean) * 0.35f));
    }
}

// The shades are a template argument, so that each instance is a plain function that fits
// PropKind::paint. This works because the shades have static storage.
template <const Shades& shades>
void fallen(Easel easel) {
    auto& [brush, theme, dice] = easel;
    for (int i = 0; i < 150; ++i) {
        const Vec2 way = dice.inDisc();
        // The second factor draws the litter towards the middle, thinning it at the rim.
        const Vec2 place = way * dice.real(0.4f, 1);
        const float light = dice.real(0.5f, 0.95f);
        brush.dab({place.x * 190, place.y * 105}, {3.2, 1.8}, {shades(light), 0.9f}, dice.around(0.8f));
    }
}

// The values follow the order of PropKind's fields and must change with it. The shadow scales with
// the width: 300 gives a radius of 135.
constexpr PropKind tree(std::string_view name, void (*paint)(Easel), engine::Size size, std::string_view litter = {}) {
    return {name, paint, size, 24, PropLayer::Standing, 5, size.width * 0.45f, 36, 0, false, litter};
}

// Depth equals height because these things lie around their foot, as far below it as above.
constexpr PropKind flat(std::string_view name, void (*paint)(Easel), engine::Size size, int variants) {
    return {name, paint, size, size.height, PropLayer::Flat, variants};
}

// Names are how kinds are found, and a tree's litter has to match the name of another kind.
constexpr PropKind kPlants[] = {
    tree("camphor", [](Easel easel) { broadleaf(easel, kRoundCrown, easel.theme.leaves); }, {300, 320}),
    tree(
        "peach", [](Easel easel) { broadleaf(easel, kAiryCrown, kPeach); }, {300, 270}, "petals"),
    tree(
        "wisteria", [](Easel easel) { broadleaf(easel, kAiryCrown, kWisteria); }, {300, 270}, "violet petals"),
    tree(
        "maple", [](Easel easel) { broadleaf(easel, kAiryCrown, kMaple); }, {300, 270}, "red leaves"),
    tree(
        "ginkgo", [](Easel easel) { broadleaf(easel, kTallCrown, kGinkgo); }, {230, 330}, "gold leaves"),
    tree("willow", willow, {270, 300}),
    tree("pine", pine, {300, 330}),
    tree("bamboo", bamboo, {220, 330}),
    {.name = "shrub", .paint = shrub, .size = {116, 60}, .variants = 6, .shadow = 54, .footprint = 44},
    {.name = "azalea", .paint = azalea, .size = {116, 60}, .variants = 6, .shadow = 54, .footprint = 44},
    {.name = "reeds", .paint = reeds, .size = {70, 70}, .variants = 4},
    flat("tuft", tuft, {50, 28}, 8),
    flat("flowers", flowers, {100, 40}, 8),
    flat("lotus", lotus, {150, 50}, 5),
    flat("petals", fallen<kPeach>, {390, 110}, 2),
    flat("violet petals", fallen<kWisteria>, {390, 110}, 2),
    flat("red leaves", fallen<kMaple>, {390, 110}, 2),
    flat("gold leaves", fallen<kGinkgo>, {390, 110}, 2),
};

}  // namespace

std::span<const PropKind> plantKinds() {
    return kPlants;
}

}  // namespace content
