// Houses, halls, gates, lanterns and bridges, seen from the front and above. The foot is the middle of the front edge.
#include "content/map/MapRecipe.h"
#include "content/map/Props.h"

namespace content {

namespace {

constexpr Shades kLacquer{0x4a1418, 0x962a22, 0xcc4a30, 0xf08c58};
constexpr Shades kTimber{0x2c1c18, 0x5c3c28, 0x96683e, 0xd0a468};
constexpr Rgb kPlaster = 0xf0e6d0;
constexpr Rgb kGold = 0xe8c068;
constexpr Rgb kLamplight = 0xffd88a;
constexpr Rgb kShade = 0x101820;

// The front slope of a roof as a curved sheet. Tiles, ribs, hips, ridges and some lanterns take
// their places from at(), so a change of its curve moves them together.
struct Roof {
    float eaves;  ///< Its height at the front edge.
    float halfWidth;
    float halfRidge;
    float rise;

    /// `across` runs from -1 to 1 and `down` from 0, the ridge, to 1. The slopes sag and the corners sweep up.
    Vec2 at(float across, float down) const {
        // The fourth power keeps the middle level and lifts the corners, most of all at the eaves.
        // For the house's roof {162, 195, 140, 125}, at(0, 1) is (0, 162), at(1, 1) is (195,
        // 195.25) and at(1, 0) is (140, 291). `down` may pass 1 a little, as tiles() does, but
        // must not be negative, where the power 1.7 has no real value.
        const float sweep = std::pow(std::abs(across), 4.f) * (4 + halfWidth * 0.15f * down * down * down);
        return {across * std::lerp(halfRidge, halfWidth, std::pow(down, 1.7f)), eaves + rise * (1 - down) + sweep};
    }

    // Runs from the ridge to the eaves, so the last point is at the eaves; roofed() relies on this
    // to extend the hips.
    std::vector<Vec2> slope(float across) const {
        std::vector<Vec2> points;
        for (int i = 0; i <= 10; ++i) points.push_back(at(across, static_cast<float>(i) / 10));
        return points;
    }

    std::vector<Vec2> course(float down, Vec2 shift = {}) const {
        std::vector<Vec2> points;
        for (int i = -12; i <= 12; ++i) points.push_back(at(static_cast<float>(i) / 12, down) + shift);
        return points;
    }
};

void tiles(Easel easel, const Roof& roof) {
    auto& [brush, theme, dice] = easel;
    // The house's half width of 195 gives 30 ribs, about 13 pixels apart at the eaves, and its
    // rise of 125 gives 12 courses. The added 1 keeps a roof lower than 11 from having no courses
    // and dividing by zero.
    const int ribs = static_cast<int>(roof.halfWidth / 6.5f);
    const int courses = static_cast<int>(roof.rise / 11) + 1;
    const float width = 2.f / static_cast<float>(ribs), length = 1.f / static_cast<float>(courses);
    for (int rib = 0; rib < ribs; ++rib) {
        // Each tile reaches a tenth of its width under the next rib's and, below, a little over
        // its length, so that no seams show between the polygons.
        const float left = static_cast<float>(rib) * width - 1, right = left + width * 1.1f;
        for (int course = 0; course < courses; ++course) {
            const float top = static_cast<float>(course) * length, bottom = top + length * 1.08f;
            const float light = 0.26f + 0.3f * top - 0.1f * left + dice.around(0.06f);
            brush.polygon({roof.at(left, top), roof.at(right, top), roof.at(right, bottom), roof.at(left, bottom)},
                          theme.roof(light));
            brush.line({roof.at(left, top), roof.at(right, top)}, 1.2f, {theme.roof(0), 0.45f});
        }
    }
    // Ribs come after the tiles and cover their side joints. Each is a dark line to the right, the
    // rib itself and a thin bright line to the left, which fits light from the left.
    for (int rib = 1; rib < ribs; ++rib) {
        const float across = static_cast<float>(rib) * width - 1;
        brush.line(roof.slope(across + width * 0.2f), 4, {theme.roof(0), 0.6f});
        brush.line(roof.slope(across), 4, theme.roof(0.64f - 0.14f * across));
        brush.line(roof.slope(across - width * 0.07f), 1.2f, {theme.roof(1), 0.6f});
        brush.dab(roof.at(across, 1.02f), {3.2, 3.2}, theme.roof(0.9f));
    }
}

// Paints from the back: the underside of the eaves, the tiles over it, then the hips and last the
// ridge, which hides where the hips and the ribs begin.
void roofed(Easel easel, const Roof& roof) {
    auto& [brush, theme, dice] = easel;
    brush.line(roof.course(1, {0, -7}), 7, kLacquer(0.15f));
    brush.line(roof.course(1, {0, -4}), 2.5f, kGold * 0.8f);
    tiles(easel, roof);

    // Takes the points by value, since it lifts them for the highlight; the caller still needs the
    // unmoved end of the hip for its gold tip.
    const auto ridge = [&](std::vector<Vec2> points, float width) {
        easel.brush.line(points, width, easel.theme.roof(0.12f));
        for (Vec2& point : points) point.y += width / 4;
        easel.brush.line(points, width / 2.6f, easel.theme.roof(0.85f));
    };
    for (const float side : {-1.f, 1.f}) {
        std::vector<Vec2> hip = roof.slope(side);
        hip.push_back(hip.back() + Vec2{side * 9, 9});
        ridge(hip, 7);
        brush.dab(hip.back(), {3.5, 3.5}, kGold);
    }
    ridge(roof.course(0), 11);
}

/// A gilded pearl on the ridge, and a curl at each end of a long one.
void crest(Brush& brush, const Roof& roof) {
    constexpr Shades kGilt{0x6a4818, 0xb08430, 0xe8c068, 0xfff0b8};
    const Vec2 middle = roof.at(0, 0);
    brush.limb(middle, middle + Vec2{0, 12}, middle + Vec2{0, 28}, 12, 2, kGilt);
    // A limb one pixel long and 15 wide: its round caps make it a ball.
    brush.limb(middle + Vec2{0, 13}, middle + Vec2{0, 13}, middle + Vec2{0, 14}, 15, 15, kGilt);
    // Pointed roofs, such as the pavilion's with a half ridge of 5, have no room for curls and get
    // the pearl alone.
    if (roof.halfRidge < 30) return;
    for (const float side : {-1.f, 1.f}) {
        const Vec2 end = roof.at(side, 0);
        brush.limb(end, end + Vec2{side * 17, 14}, end + Vec2{-side * 3, 25}, 12, 3, kGilt);
    }
}

void crowned(Easel easel, const Roof& roof) {
    roofed(easel, roof);
    crest(easel.brush, roof);
}

void post(Brush& brush, Vec2 foot, float height, float width, const Shades& shades) {
    brush.limb(foot, foot + Vec2{0, height / 2}, foot + Vec2{0, height}, width, width, shades);
}

void paperLantern(Brush& brush, Vec2 hook) {
    // The caller gives the point of hanging. The body is centred 22 below it and the tassel ends
    // 48 below it, so leave that much room under a hook.
    const Vec2 center = hook - Vec2{0, 22};
    brush.glow(center, {36, 36}, {0xffa050, 0.4f});
    brush.line({hook, center - Vec2{0, 26}}, 1.8f, kGold);
    brush.box(center - Vec2{5, 14}, center + Vec2{5, 14}, kGold, kGold * 0.7f);
    brush.dab(center, {13, 11.5}, kLacquer(0.55f));
    brush.dab(center, {8, 11.5}, kLacquer(0.78f));
    // Comes last so that the light seems to shine through the paper; the wide glow at the start
    // lights what is behind.
    brush.glow(center, {8, 10}, kLamplight);
}

void lattice(Brush& brush, Vec2 low, Vec2 high, const Shades& frame) {
    brush.box(low, high, kLamplight * 0.62f, kLamplight);
    for (float x = low.x + 6; x < high.x - 2; x += 7) brush.line({{x, low.y}, {x, high.y}}, 1.6f, frame(0.25f));
    for (float y = low.y + 6; y < high.y - 2; y += 9) brush.line({{low.x, y}, {high.x, y}}, 1.6f, frame(0.25f));
    // The first corner is repeated because Brush::line does not close its path.
    brush.line({low, {high.x, low.y}, high, {low.x, high.y}, low}, 3.5f, frame(0.4f));
}

/// A stone terrace `height` high whose floor runs `depth` back, with steps in the middle.
void terrace(Easel easel, float halfWidth, float height, float depth) {
    auto& [brush, theme, dice] = easel;
    // The floor is seen from above, so its depth is drawn as height, directly over the front face.
    brush.box({-halfWidth, height}, {halfWidth, height + depth}, theme.paving(0.4f), theme.paving(0.85f));
    // Ten slabs. The 1 taken from the limit keeps rounding from adding an eleventh past the right
    // edge.
    for (float x = -halfWidth; x < halfWidth - 1; x += halfWidth / 5) {
        const float light = 0.42f + dice.around(0.08f);
        brush.box({x, 0}, {x + halfWidth / 5, height}, theme.paving(light), theme.paving(light - 0.2f));
        brush.line({{x, 1}, {x, height}}, 1, {theme.paving(0), 0.6f});
    }
    brush.line({{-halfWidth, height}, {halfWidth, height}}, 2.5f, theme.paving(1));
    // A step is a dark front of 5 under a light top of 5. For a height of 16 they start at 16, 6
    // and -4 and end at -14, below the foot and so in front of the terrace.
    for (float y = height; y > -12; y -= 10) {
        brush.box({-48, y - 10}, {48, y - 5}, theme.paving(0.25f), theme.paving(0.45f));
        brush.box({-48, y - 5}, {48, y}, theme.paving(0.72f), theme.paving(0.92f));
    }
}

struct Storey {
    float floor;
    float height;
    float halfWidth;
    int bays;  ///< An odd number: the door is in the middle one.
};

// Paints from the back: plaster, stone base, door and windows, beam, posts, and last the shadow of
// the eaves over everything. For the house, {30, 140, 150, 3}, a bay is 100 wide, the bays centre
// on -100, 0 and 100, and the posts stand at -150, -50, 50 and 150.
void walls(Brush& brush, const Storey& storey, const Shades& frame) {
    const auto [floor, height, halfWidth, bays] = storey;
    const float top = floor + height, bay = 2 * halfWidth / static_cast<float>(bays);
    brush.box({-halfWidth, floor}, {halfWidth, top}, kPlaster, kPlaster * 0.86f);
    brush.box({-halfWidth, floor}, {halfWidth, floor + height * 0.2f}, 0x8c9490, 0x606c6c);
    for (int i = 0; i < bays; ++i) {
        const float middle = (static_cast<float>(i) + 0.5f) * bay - halfWidth;
        // Whole division finds the middle: 1 of 3, or 2 of 5. With an even number the door would
        // stand right of the centre.
        const bool isDoor = i == bays / 2;
        const float half = bay * (isDoor ? 0.38f : 0.28f);
        if (isDoor) brush.box({middle - half, floor}, {middle + half, top}, frame(0.5f), frame(0.3f));
        lattice(brush, {middle - half, floor + height * 0.34f}, {middle + half, floor + height * 0.74f}, frame);
        if (isDoor) brush.line({{middle, floor + 2}, {middle, top}}, 3, frame(0.1f));
    }
    brush.box({-halfWidth, top - 20}, {halfWidth, top}, frame(0.2f), frame(0.5f));
    // One post more than there are bays, since both ends need one.
    for (int i = 0; i <= bays; ++i) {
        post(brush, {static_cast<float>(i) * bay - halfWidth, floor + 3}, height - 6, 12, frame);
    }
    brush.box({-halfWidth - 6, top - height * 0.45f}, {halfWidth + 6, top}, {kShade, 0.6f}, {kShade, 0});
}

void plaque(Brush& brush, Vec2 center) {
    brush.box(center - Vec2{38, 14}, center + Vec2{38, 14}, kGold, kGold * 0.7f);
    brush.box(center - Vec2{35, 11}, center + Vec2{35, 11}, 0x142c44, 0x24506c);
    for (const float x : {-20.f, 0.f, 20.f}) {
        brush.leaf(center + Vec2{x, -8}, center + Vec2{x, 9}, 5, kGold);
        brush.leaf(center + Vec2{x - 8, 0}, center + Vec2{x + 8, 0}, 4, kGold);
    }
}

void house(Easel easel) {
    terrace(easel, 175, 16, 40);
    walls(easel.brush, {30, 140, 150, 3}, kTimber);
    // The lanterns hang at the two inner posts, so their places must follow the wall's width and
    // bays. The roof is painted after them, and the underside of its eaves, down to 162 - 7 - 3.5
    // = 151.5, covers the hooks at 152.
    for (const float x : {-50.f, 50.f}) paperLantern(easel.brush, {x, 152});
    roofed(easel, {162, 195, 140, 125});
}

void hall(Easel easel) {
    terrace(easel, 300, 34, 70);
    walls(easel.brush, {62, 165, 240, 5}, kLacquer);
    // These are the six posts of a wall 480 wide with 5 bays, 96 apart.
    for (const float x : {-240.f, -144.f, -48.f, 48.f, 144.f, 240.f}) paperLantern(easel.brush, {x, 208});
    roofed(easel, {220, 315, 190, 80});
    // The upper floor, at 296, starts a little below the lower ridge at 220 + 80 = 300, so the
    // wall must be painted after that roof to stand on it without a gap.
    walls(easel.brush, {296, 64, 176, 5}, kLacquer);
    plaque(easel.brush, {0, 324});
    crowned(easel, {354, 262, 140, 125});
}

// Stacks four storeys from the bottom up, each covering the ridge of the roof below. The eaves
// come out at 179, 287, 395 and 503; the last roof rises 92 and its crest 28, which puts the tip
// at 623, under the height of 630 in kBuildings.
void pagoda(Easel easel) {
    terrace(easel, 150, 26, 60);
    Storey storey{50, 135, 104, 3};
    for (int level = 0; level < 4; ++level) {
        walls(easel.brush, storey, kLacquer);
        const float eaves = storey.floor + storey.height - 6;
        const bool isTop = level == 3;
        const Roof roof{eaves, storey.halfWidth + 58, isTop ? 5 : storey.halfWidth - 12, isTop ? 92.f : 46.f};
        roofed(easel, roof);
        if (isTop) crest(easel.brush, roof);
        for (const float side : {-1.f, 1.f}) paperLantern(easel.brush, roof.at(side, 1));
        // The next floor is 42 above the eaves while the roof rises 46, so the wall overlaps the
        // ridge by 4. Each storey is 14 narrower on both sides.
        storey = {eaves + 42, 72, storey.halfWidth - 14, 3};
    }
}

void pavilion(Easel easel) {
    Brush& brush = easel.brush;
    terrace(easel, 125, 18, 100);
    brush.glow({10, 74}, {120, 44}, {kShade, 0.4f});
    // Far posts first, then the table, then the near posts. The far pair stands higher and closer
    // together, at 62 and not 96, to show the depth of the floor.
    for (const float x : {-62.f, 62.f}) post(brush, {x, 104}, 90, 11, kLacquer);
    for (const float y : {112.f, 128.f}) brush.line({{-62, y}, {62, y}}, 4, kLacquer(0.3f));
    post(brush, {0, 62}, 20, 16, easel.theme.paving);
    brush.dab({0, 88}, {30, 14}, easel.theme.paving(0.75f));
    for (const float side : {-1.f, 1.f}) {
        // The side rails run from the near posts to the far ones and end at heights 112 and 130,
        // about where the back rails are.
        for (const float y : {10.f, 28.f}) brush.line({{side * 96, 34 + y}, {side * 62, 102 + y}}, 4, kLacquer(0.45f));
        post(brush, {side * 96, 34}, 150, 13, kLacquer);
    }
    brush.box({-100, 166}, {100, 190}, kLacquer(0.1f), kLacquer(0.45f));
    const Roof roof{188, 150, 5, 118};
    crowned(easel, roof);
    for (const float side : {-1.f, 1.f}) paperLantern(brush, roof.at(side * 0.94f, 1) - Vec2{0, 8});
}

// Used both by the painting and by the gate's legSpread in kBuildings, so that the two cannot
// drift apart.
constexpr float kGateLegs = 140;

void gate(Easel easel) {
    Brush& brush = easel.brush;
    for (const float y : {186.f, 232.f}) {
        brush.box({-kGateLegs - 34, y}, {kGateLegs + 34, y + 17}, kLacquer(0.6f), kLacquer(0.25f));
    }
    brush.box({-kGateLegs, 203}, {kGateLegs, 232}, 0x143c48, 0x2c7878);
    // Thirteen studs from -122 to about 121.6. The plaque, painted later, covers the ones in the
    // middle.
    for (float x = 18 - kGateLegs; x < kGateLegs; x += 20.3f) brush.dab({x, 217}, {5, 5}, kGold * 0.85f);
    for (const float x : {-kGateLegs, kGateLegs}) {
        brush.glow({x + 22, 0}, {62, 22}, {kShade, 0.45f});
        post(brush, {x, 20}, 230, 22, kLacquer);
        brush.box({x - 21, -6}, {x + 21, 36}, easel.theme.paving(0.6f), easel.theme.paving(0.25f));
        brush.box({x - 21, 36}, {x + 21, 46}, easel.theme.paving(0.8f), easel.theme.paving(1));
        paperLantern(brush, {x * 0.7f, 186});
    }
    plaque(brush, {0, 216});
    roofed(easel, {252, 215, 160, 36});
    // A short wall that joins the two roofs: it starts at 284, under the lower ridge at 288, and
    // its top at 318 goes behind the upper eaves at 314.
    brush.box({-84, 284}, {84, 318}, kLacquer(0.05f), kLacquer(0.45f));
    crowned(easel, {314, 135, 80, 48});
}

void stoneLantern(Easel easel) {
    Brush& brush = easel.brush;
    const Shades& stone = easel.theme.paving;
    brush.dab({0, 2}, {19, 10}, stone(0.25f));
    brush.dab({0, 8}, {18, 9}, stone(0.72f));
    post(brush, {0, 12}, 32, 13, stone);
    brush.box({-17, 44}, {17, 53}, stone(0.8f), stone(0.3f));
    brush.box({-12, 53}, {12, 76}, stone(0.2f), stone(0.55f));
    brush.box({-7, 56}, {7, 71}, 0xffb050, 0xfff0c0);
    brush.polygon({{-28, 80}, {-20, 73}, {20, 73}, {28, 80}, {12, 84}, {0, 97}, {-12, 84}}, stone(0.4f));
    // The same cap again, but only as far as just right of the middle, in a lighter tone: the dark
    // first pass stays visible as the side away from the light.
    brush.polygon({{-28, 80}, {-20, 75}, {2, 75}, {0, 97}, {-12, 84}}, stone(0.8f));
    brush.dab({0, 99}, {4.5, 5.5}, stone(0.85f));
    brush.glow({0, 63}, {34, 30}, {kLamplight, 0.35f});
}

void lampPost(Easel easel) {
    Brush& brush = easel.brush;
    brush.dab({0, 2}, {13, 8}, easel.theme.paving(0.5f));
    post(brush, {0, 6}, 158, 8, kTimber);
    // The bend pulls the arm down from 156 at its tips to 148 at the post, and the lanterns hang
    // from inside its thickness.
    brush.limb({-30, 156}, {0, 140}, {30, 156}, 5, 5, kTimber);
    for (const float x : {-26.f, 26.f}) paperLantern(brush, {x, 152});
}

constexpr PropKind building(std::string_view name, void (*paint)(Easel), engine::Size size, float footprint) {
    return {.name = name,
            .paint = paint,
            .size = size,
            .depth = 30,
            .shadow = footprint * 1.25f,
            .footprint = footprint,
            .solid = true};
}

// Sizes are in the same pixels as the painting code, so a taller roof or crest needs a look here
// too: the hall's crest ends at 354 + 125 + 28 = 507 and the height is 510.
constexpr PropKind kBuildings[] = {
    building("house", house, {400, 300}, 180),
    building("hall", hall, {640, 510}, 300),
    building("pagoda", pagoda, {340, 630}, 155),
    building("pavilion", pavilion, {310, 340}, 130),
    {.name = "gate", .paint = gate, .size = {440, 400}, .depth = 30, .footprint = 34, .legSpread = kGateLegs},
    {.name = "stone lantern", .paint = stoneLantern, .size = {56, 104}, .shadow = 28, .footprint = 30},
    {.name = "lamp post", .paint = lampPost, .size = {80, 170}, .shadow = 24, .footprint = 30},
};

/// A point of a gently arched deck: `along` runs from 0 to 1, and `across` from -1 to 1.
Vec2 onDeck(Vec2 span, float along, float across) {
    // The right angle is taken on the ground, where y is not foreshortened, and the result is
    // slanted again for the picture. Flipping `across` for a span that runs left keeps 1 on the
    // side farther up the picture, which the painting order of paintBridge needs. The arch adds up
    // to 90 / 4 = 22.5 in the middle and nothing at the ends.
    const Vec2 side = Vec2{-span.y / kSlant, span.x}.normalized() * kBridgeReach * (span.x < 0 ? -across : across);
    return span * along + Vec2{side.x, side.y * kSlant + 90 * along * (1 - along)};
}

void railing(Brush& brush, Vec2 span, float across) {
    constexpr int kPosts = 7;
    // The first height is the thick beam along the deck's edge, the other two are handrails.
    for (const float height : {-5.f, 16.f, 34.f}) {
        std::vector<Vec2> rail;
        for (int i = 0; i <= 20; ++i)
            rail.push_back(onDeck(span, static_cast<float>(i) / 20, across) + Vec2{0, height});
        brush.line(rail, height < 0 ? 15 : 6, kLacquer(0.25f));
        // Moves the same points up and left, so the second, thinner line becomes the lit edge of
        // the rail.
        for (Vec2& point : rail) point += {-1, 1.5};
        brush.line(rail, 3, kLacquer(0.7f));
    }
    for (int i = 0; i < kPosts; ++i) {
        const Vec2 foot = onDeck(span, static_cast<float>(i) / (kPosts - 1), across);
        post(brush, foot, 42, 10, kLacquer);
        brush.dab(foot + Vec2{0, 49}, {5.5, 6.5}, kGold);
    }
}

}  // namespace

std::span<const PropKind> buildingKinds() {
    return kBuildings;
}

PropPicture PropPicture::paintBridge(Vec2 span, const Theme& theme) {
    // The foot is in the middle of a canvas twice `reach` in size, so the span may run in any
    // direction from it. Rounding makes the canvas and the foot whole pixels.
    const Vec2 reach{std::round(std::abs(span.x) + 2 * kBridgeReach), std::round(std::abs(span.y) + 2 * kBridgeReach)};
    PropPicture picture{Canvas(static_cast<int>(2 * reach.x), static_cast<int>(2 * reach.y)), reach};
    Brush brush(picture.canvas, picture.foot);
    const Vec2 drop{18, -56};
    // The shadow goes first and is moved right and well down, which makes the deck seem to stand
    // above the water.
    brush.polygon({onDeck(span, 0.08f, 1), onDeck(span, 0.92f, 1), onDeck(span, 0.85f, -1) + drop,
                   onDeck(span, 0.15f, -1) + drop},
                  {theme.water(0) * 0.5f, 0.4f});
    // The piers stand on the near side and end 4 below the deck's edge, where the beam of the near
    // railing later covers their tops.
    for (const float along : {0.3f, 0.7f}) post(brush, onDeck(span, along, -1) - Vec2{0, 48}, 44, 15, kTimber);

    // A fixed seed, so the same span and theme give the same planks each time.
    Dice dice(1);
    // One plank for about 20 of ground length, and at least one: a length of 210 gives 11, each a
    // little over 19 wide.
    const int planks = static_cast<int>(groundLength(span) / 20) + 1;
    for (int plank = 0; plank < planks; ++plank) {
        const float from = static_cast<float>(plank) / static_cast<float>(planks),
                    to = from + 1.f / static_cast<float>(planks);
        brush.polygon({onDeck(span, from, 1), onDeck(span, to, 1), onDeck(span, to, -1), onDeck(span, from, -1)},
                      kTimber(dice.real(0.66f, 0.86f)));
        brush.line({onDeck(span, from, 1), onDeck(span, from, -1)}, 2, kTimber(0.3f));
    }
    // The far railing first and the near one last, so that the near one covers the deck and
    // whatever it overlaps.
    for (const float across : {1.f, -1.f}) railing(brush, span, across);
    return picture;
}

}  // namespace content
