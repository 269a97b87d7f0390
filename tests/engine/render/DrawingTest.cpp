#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/ShapeNode.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"

namespace engine {
namespace {

constexpr std::string_view kSheet = "res/test/plain.csprite";
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

struct Probe {
    Vec2 point;
    Color color;
};

/// A picture from rows of letters, each ten pixels square: red, green, blue, white, half-clear white or clear.
SpriteFrame drawn(const std::vector<std::string_view>& rows) {
    const std::map<char, Color> colors{
        {'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'w', kWhite}, {'h', kWhite.withAlpha(128)}, {'.', kTransparent}};
    Image image{static_cast<int>(rows[0].size()) * 10, static_cast<int>(rows.size()) * 10};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(colors.at(rows[y / 10][x / 10]));
    }
    const auto texture = std::make_shared<Texture>(image);
    return SpriteFrame::cut(texture, {{}, texture->getSize()});
}

class Drawing : public support::PixelTest {
protected:
    template <class T = Sprite>
    static T& place(Node& parent, SpriteFrame frame, Vec2 corner) {
        T& sprite = parent.add<T>();
        sprite.setSpriteFrame(std::move(frame));
        sprite.setAnchorPoint({});
        sprite.setPosition(corner);
        return sprite;
    }

    static void expectPixels(const Image& image, const std::vector<Probe>& probes) {
        const float scale = static_cast<float>(image.width) / kDesignSize.width;
        for (const auto& [point, color] : probes) {
            const Color seen =
                image.at(static_cast<int>(point.x * scale), image.height - 1 - static_cast<int>(point.y * scale));
            const int error =
                std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)});
            EXPECT_LE(error, 2) << "at " << point.x << ", " << point.y << ": " << seen.toHex() << ", not "
                                << color.toHex();
        }
    }
    void expectPixels(const std::vector<Probe>& probes) { expectPixels(screenshot(), probes); }
};

TEST_F(Drawing, SpritesAreUprightAndTakeFlipsTintOpacityGreyAndBlend) {
    scene().add<LayerColor>(kBlue);
    const SpriteFrame frame = drawn({"rg", "w."});
    place(scene(), frame, {0, 0});
    place(scene(), frame, {100, 0}).getPicture().flippedX = true;
    place(scene(), frame, {200, 0}).setColor(kGreen);
    place(scene(), frame, {300, 0}).setOpacity(128);
    place(scene(), frame, {400, 0}).setGrey(true);
    place(scene(), frame, {500, 0}).setBlendFunc(kAdditive);
    place(scene(), frame, {600, 0});
    expectPixels({{{5, 15}, kRed},
                  {{15, 15}, kGreen},
                  {{5, 5}, kWhite},
                  {{15, 5}, kBlue},
                  {{105, 15}, kGreen},
                  {{205, 5}, kGreen},
                  {{305, 15}, {128, 0, 127}},
                  {{405, 15}, {54, 54, 54}},
                  {{415, 5}, kBlue},
                  {{505, 15}, {255, 0, 255}},
                  {{605, 15}, kRed}});
}

TEST_F(Drawing, OnlyTheFramesDrawnGreyAreCopiedGreyUntilThatCostsAsMuchAsTheWhole) {
    const TexturePtr sheet = drawn({"rgbw", "rgbw"}).texture;
    const auto cell = [&](int column) { return SpriteFrame::cut(sheet, {{column * 10.f, 0}, {10, 20}}); };
    place(scene(), cell(0), {0, 0}).setGrey(true);
    Sprite& stretched = place(scene(), cell(2), {100, 0});
    stretched.setGrey(true);
    stretched.getPicture().nineSlice = true;
    stretched.setContentSize({60, 60});
    place(scene(), cell(1), {200, 0});
    place(scene(), cell(0), {300, 0}).setGrey(true);
    expectPixels({{{5, 5}, {54, 54, 54}},
                  {{130, 30}, {19, 19, 19}},
                  {{155, 55}, {19, 19, 19}},
                  {{205, 15}, kGreen},
                  {{305, 15}, {54, 54, 54}}});
    // Each grey frame with a pixel more on either side where the sheet has one, and the sheet itself.
    EXPECT_EQ(sheet->getPixelsOnDevice(), 40 * 20 + 11 * 20 + 12 * 20);

    place(scene(), cell(3), {400, 0}).setGrey(true);
    place(scene(), cell(1), {500, 0}).setGrey(true);
    expectPixels({{{405, 5}, kWhite}, {{505, 15}, {182, 182, 182}}, {{5, 5}, {54, 54, 54}}, {{205, 15}, kGreen}});
    EXPECT_EQ(sheet->getPixelsOnDevice(), 2 * 40 * 20);
}

TEST_F(Drawing, DescendantsTakeOnColourAndOpacityUnlessANodeKeepsThemBack) {
    scene().add<LayerColor>(kBlue);
    for (const auto& [x, cascadesColor, cascadesOpacity] :
         {std::tuple{0.f, true, true}, {100.f, false, true}, {200.f, true, false}}) {
        Node& parent = scene().add();
        parent.setColor(kRed);
        parent.setOpacity(128);
        parent.setCascadeColorEnabled(cascadesColor);
        parent.setCascadeOpacityEnabled(cascadesOpacity);
        place(parent.add(), drawn({"w"}), {x, 0});
    }
    expectPixels({{{5, 5}, {128, 0, 127}}, {{105, 5}, {128, 128, 255}}, {{205, 5}, kRed}});
}

TEST_F(Drawing, ANineSliceKeepsItsBordersAndShrinksThemWhenItMust) {
    for (const auto& [corner, size] : {std::pair<Vec2, Size>{{0, 0}, {200, 100}}, {{300, 0}, {10, 100}}}) {
        Sprite& sprite = place(scene(), drawn({"rgb", "gwg", "bgr"}), corner);
        sprite.getPicture().nineSlice = true;
        sprite.setContentSize(size);
    }
    expectPixels({{{8, 92}, kRed},
                  {{192, 92}, kBlue},
                  {{8, 8}, kBlue},
                  {{100, 8}, kGreen},
                  {{30, 20}, kWhite},
                  {{302, 95}, kRed},
                  {{307, 95}, kBlue},
                  {{312, 95}, kBlack}});
}

TEST_F(Drawing, ACutThatLeavesItsTextureKeepsItsPlaceAndUpdatesShow) {
    const SpriteFrame frame = drawn({"rg", "bw"});
    Sprite& sprite = place(scene(), frame, {});
    sprite.setTextureRect({{10, -10}, {10, 20}});
    sprite.setScale(10);
    expectPixels({{{50, 50}, kGreen}, {{50, 150}, kBlack}});

    frame.texture->update(10, 0, {10, 10, std::vector(100, kBlue)});
    expectPixels({{{50, 50}, kBlue}});
    EXPECT_THROW(frame.texture->update(11, 0, {10, 10, std::vector(100, kBlue)}), Error);
}

TEST_F(Drawing, ClipsNestAndEndWithTheirNode) {
    auto& outer = scene().add<ClippingNode>();
    outer.setContentSize({100, 100});
    auto& inner = outer.add<ClippingNode>();
    inner.setPosition(50, 50);
    inner.setContentSize({100, 100});
    inner.add<LayerColor>(kRed).setPosition(-50, -50);
    outer.add<LayerColor>(kGreen, Size{500, 10});
    scene().add<LayerColor>(kBlue, Size{10, 500});
    expectPixels({{{50, 50}, kRed},
                  {{99, 99}, kRed},
                  {{100, 99}, kBlack},
                  {{49, 60}, kBlack},
                  {{20, 5}, kGreen},
                  {{120, 5}, kBlack},
                  {{5, 300}, kBlue}});
}

TEST_F(Drawing, AStencilPassesWhatIsAboveItsThreshold) {
    scene().add<LayerColor>(kBlue);
    auto& clip = scene().add<ClippingNode>();
    clip.setStencil(place(scene(), drawn({"wh."}), {}).detach());
    clip.add<LayerColor>(kRed);
    scene().add<LayerColor>(kGreen, Size{5, 5}).setPosition(100, 100);

    struct Case {
        StencilRule rule;
        std::array<Color, 4> row;
    };
    for (const auto& [rule, row] :
         {Case{{0.25}, {kRed, kRed, kBlue, kBlue}}, Case{{0.75}, {kRed, kBlue, kBlue, kBlue}},
          Case{{255}, {kRed, kRed, kRed, kBlue}}, Case{{0.75, true}, {kBlue, kRed, kRed, kRed}}}) {
        SCOPED_TRACE(rule.alphaThreshold);
        clip.setAlphaThreshold(rule.alphaThreshold);
        clip.setInverted(rule.inverted);
        expectPixels({{{5, 5}, row[0]}, {{15, 5}, row[1]}, {{25, 5}, row[2]}, {{35, 5}, row[3]}, {{102, 102}, kGreen}});
    }
}

TEST_F(Drawing, ARadialProgressSweepsFromTheTopEitherWay) {
    for (const bool reverse : {false, true}) {
        auto& radial = place<RadialProgress>(scene(), drawn({"rrgg", "rrgg", "bbww", "bbww"}), {reverse ? 100 : 0, 0});
        radial.setPercentage(37.5);
        radial.setReverseDirection(reverse);
    }
    expectPixels({{{37, 37}, kGreen},
                  {{37, 12}, kWhite},
                  {{27, 3}, kBlack},
                  {{5, 35}, kBlack},
                  {{103, 37}, kRed},
                  {{103, 12}, kBlue},
                  {{112, 3}, kBlack},
                  {{135, 35}, kBlack}});
}

TEST_F(Drawing, ABarShowsItsShareFromTheEndItFillsFromAndTweensToAnother) {
    addContent(kSheet, support::plainSheet({{"bar.png", {40, 40}, kRed}}));
    using enum LoadingBar::Direction;
    std::vector<LoadingBar*> bars;
    for (const auto from : {LEFT, RIGHT, BOTTOM, TOP}) {
        auto& bar = scene().add<LoadingBar>();
        bar.loadCSprite(kSheet, "bar.png");
        bar.setAnchorPoint({});
        bar.setPosition(static_cast<float>(bars.size()) * 100, 0);
        bar.setDirection(from);
        bar.setPercent(25);
        bars.push_back(&bar);
    }
    expectPixels({{{5, 20}, kRed},
                  {{15, 20}, kBlack},
                  {{135, 20}, kRed},
                  {{125, 20}, kBlack},
                  {{220, 5}, kRed},
                  {{220, 15}, kBlack},
                  {{320, 35}, kRed},
                  {{320, 25}, kBlack}});

    // Emptying from the top: the picture that fills from the bottom loses its upper rows first.
    bars[2]->setPercent(100);
    bars[2]->runAction(action::percentTo(1, 0));
    advance(0.5);
    EXPECT_NEAR(bars[2]->getPercent(), 50, 3);
    expectPixels({{{220, 15}, kRed}, {{220, 25}, kBlack}});
    advance(0.6);
    EXPECT_EQ(bars[2]->getPercent(), 0);
}

TEST_F(Drawing, ShapesAreFilledAndOutlinedToTheirCorners) {
    auto& shapes = scene().add<ShapeNode>();
    shapes.drawRect({{10, 10}, {50, 50}}, {.fill = kRed, .outline = kGreen, .outlineWidth = 6});
    shapes.drawCircle({200, 50}, 30, {.outline = kBlue, .outlineWidth = 4});
    shapes.drawLine({300, 0}, {400, 100}, kWhite, 4);
    expectPixels({{{35, 35}, kRed},
                  {{7, 7}, kGreen},
                  {{62, 35}, kGreen},
                  {{64, 35}, kBlack},
                  {{200, 50}, kBlack},
                  {{230, 50}, kBlue},
                  {{350, 50}, kWhite}});
}

TEST_F(Drawing, ASkeletonLoopsWithChildBonesFollowingTheirParent) {
    addContent(kSheet, support::plainSheet({{"hand.png", {10, 10}, kRed}}));
    addContent("res/test/arm.json", R"({
        "bones": [{"name": "arm", "x": 200, "y": 200}, {"name": "hand", "parent": "arm", "x": 100}],
        "slots": [{"bone": "hand", "frame": "hand.png"}],
        "animations": {"wave": {"duration": 2.2, "bones": {"arm": [{"time": 0}, {"time": 1.1, "rotation": 90}]}}}})");
    scene().add<SkeletonAnimation>("res/test/arm.json", kSheet).setAnimation("wave");
    advance(1.1);
    expectPixels({{{200, 100}, kRed}, {{300, 200}, kBlack}});
    advance(1.1);
    expectPixels({{{300, 200}, kRed}});

    // A grey skeleton turns red into the grey of a grey sprite.
    auto& still = scene().add<SkeletonAnimation>("res/test/arm.json", kSheet);
    still.setPosition({600, 0});
    still.setGrey(true);
    tick();
    expectPixels({{{900, 200}, {54, 54, 54}}, {{300, 200}, kRed}});

    addContent("res/test/bad.json", "{");
    scene().add<SkeletonAnimation>("res/test/bad.json", kSheet).setAnimation("wave");
    tick();
    EXPECT_THAT(takeMissing(), testing::ElementsAre(testing::HasSubstr("bad.json")));
}

TEST_F(Drawing, AWindowOfAnotherShapeShowsTheWholeScreen) {
    scene().add<LayerColor>(kBlue);
    place(scene(), drawn({"r"}), {1270, 710}).setGrey(true);
    auto& clip = scene().add<ClippingNode>();
    clip.setStencil(place(scene(), drawn({"ww", "ww"}), {}).detach());
    clip.add<LayerColor>(kGreen);
    scene().add<LayerColor>(kRed, Size{20, 20}).setPosition(1260, 0);

    Renderer tall({.size = {640, 600}, .offscreen = true});
    const Image image = engine().takeScreenshot(tall);
    EXPECT_EQ(Size(image.width, image.height), Size(640, 360));
    expectPixels(
        image, {{{2, 2}, kGreen}, {{24, 2}, kBlue}, {{2, 24}, kBlue}, {{1276, 716}, {54, 54, 54}}, {{1278, 0}, kRed}});
    EXPECT_EQ(tall.getWindow().getPointerBox().toDesign({640, 120}), Vec2(1280, 720));
}

TEST_F(Drawing, NeighboursWithOneTextureShareABatchAndWhatCannotShowIsDropped) {
    const SpriteFrame frame = drawn({"w"});
    for (const Vec2 corner : {Vec2{0, 0}, {-11, 0}, {1275, 715}, {0, 721}}) place(scene(), frame, corner);
    place(scene(), drawn({"r"}), {}).setOpacity(0);
    place(scene(), frame, {50, 50}).setColor(kRed);
    const DrawList& list = engine().draw();
    EXPECT_EQ(list.getCommands().size(), 1u);
    EXPECT_EQ(list.getQuads().size(), 3u);
}

TEST_F(Drawing, QuadsOfOneTextureAreDrawnTogetherUnlessSomethingBetweenCoversThem) {
    const SpriteFrame red = drawn({"r"});
    const SpriteFrame green = drawn({"g"});
    // Apart, each kind is one batch however they alternate.
    for (const float x : {0.f, 100.f, 200.f}) {
        place(scene(), red, {x, 0});
        place(scene(), green, {x + 50, 0});
    }
    // Overlapping, the order holds: green over the red before it, and the next red over that green.
    place(scene(), red, {400, 0});
    place(scene(), green, {405, 0});
    place(scene(), red, {408, 0});

    Renderer renderer({.offscreen = true});
    const Image image = engine().takeScreenshot(renderer);
    EXPECT_EQ(engine().getDrawList().getCommands().size(), 9u);
    EXPECT_EQ(renderer.getBatchCount(), 3u);
    expectPixels(image, {{{5, 5}, kRed},
                         {{255, 5}, kGreen},
                         {{402, 5}, kRed},
                         {{406, 5}, kGreen},
                         {{410, 5}, kRed},
                         {{416, 5}, kRed},
                         {{419, 5}, kBlack}});
}

}  // namespace
}  // namespace engine
