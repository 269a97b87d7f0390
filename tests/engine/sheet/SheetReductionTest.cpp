#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/sheet/Sheet.h"
#include "engine/sheet/SheetReduction.h"
#include "support/TempDir.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kGreenHole{0, 255, 0, 0};

// A sheet of density 2, 7 x 5 pixels: "a" is 3 x 2 from (1, 1), "b" a column of 5 at x 6, and between them a
// gutter pixel that is not transparent, which neither frame may take in.
struct Sample {
    Sample() {
        picture.pixels.assign(35, kTransparent);
        const auto set = [&](int x, int y, Color color) { picture.pixels[static_cast<size_t>(y * 7 + x)] = color; };
        for (int x = 1; x < 4; ++x) {
            for (int y = 1; y < 3; ++y) set(x, y, kRed);
        }
        set(2, 2, kGreenHole);
        set(4, 1, kWhite);
        for (int y = 0; y < 5; ++y) set(6, y, kBlue);
    }

    Image picture{7, 5};
    SheetFile file{.width = 7,
                   .height = 5,
                   .density = 2,
                   .frames = {{"a.png", {1, 1, 3, 2}, {0.5, 1}, {3, 2}, {}}, {"b.png", {6, 0, 1, 5}, {}, {1, 3}, {}}}};
};

TEST(SheetReduction, DividesOnlyByWholeNumbersThatKeepEnoughPixels) {
    struct Case {
        float density;
        float most;
        int factor;
    };
    for (const auto [density, most, factor] :
         {Case{2, 1, 2}, Case{2, 0.9f, 2}, Case{2, 1.5f, 1}, Case{2, 2, 1}, Case{4, 1.5f, 2}, Case{4, 1, 4},
          Case{1, 1, 1}, Case{2, 0, 1}, Case{2, Sheet::kAnyDensity, 1}}) {
        EXPECT_EQ(reductionFor(density, most), factor) << density << " for " << most;
    }
}

TEST(SheetReduction, AveragesEachFrameFromItsOwnCornerWithoutItsNeighbours) {
    Sample sample;
    reduceSheet(sample.file, sample.picture, 2);

    EXPECT_EQ(sample.file.density, 1);
    EXPECT_EQ(sample.picture.width, 4);
    EXPECT_EQ(sample.picture.height, 3);
    ASSERT_EQ(sample.file.width, 4);
    const SheetFrame& a = sample.file.frames[0];
    const SheetFrame& b = sample.file.frames[1];
    EXPECT_EQ(a.rect, (PixelRect{0, 0, 2, 1}));
    EXPECT_EQ(b.rect, (PixelRect{3, 0, 1, 3}));
    // Three red pixels and a transparent one: red, three quarters covered, no green in it.
    EXPECT_EQ(sample.picture.at(0, 0), kRed.withAlpha(191));
    // Half of this block lies outside the frame, on the white gutter pixel, which counts as transparent.
    EXPECT_EQ(sample.picture.at(1, 0), kRed.withAlpha(128));
    // "b" is one pixel wide, so its blocks are half outside it; the last row is a quarter inside.
    EXPECT_EQ(sample.picture.at(3, 1), kBlue.withAlpha(128));
    EXPECT_EQ(sample.picture.at(3, 2), kBlue.withAlpha(64));
    EXPECT_EQ(sample.picture.at(2, 0), kTransparent);

    // The frames keep their place in design units; the blocks that reach past a frame add to its right and bottom.
    EXPECT_EQ(a.offset, (Vec2{0.5, 1}));
    EXPECT_EQ(b.offset, (Vec2{0, -0.5f}));
    EXPECT_EQ(a.sourceSize, (Size{3, 2}));
}

TEST(SheetReduction, GivesTheSameFramesWithoutPixels) {
    Sample withPixels;
    Sample framesOnly;
    framesOnly.picture.pixels.clear();
    reduceSheet(withPixels.file, withPixels.picture, 2);
    reduceSheet(framesOnly.file, framesOnly.picture, 2);
    EXPECT_EQ(framesOnly.file, withPixels.file);
    EXPECT_EQ(framesOnly.picture.width, 4);
    EXPECT_TRUE(framesOnly.picture.pixels.empty());
}

TEST(SheetReduction, DecodesADenseSheetForTheDisplay) {
    Sample sample;
    const support::TempDir folder;
    sample.picture.savePng(folder.path() / "picture.png");
    sample.file.picture = readFile(folder.path() / "picture.png").value();
    const std::string bytes = sample.file.encode();

    const Sheet::Contents full = Sheet::Contents::decode("res/test/dense.csprite", bytes, true);
    const Sheet::Contents reduced = Sheet::Contents::decode("res/test/dense.csprite", bytes, true, 1);
    EXPECT_EQ(full.texture->getSize(), (Size{7, 5}));
    EXPECT_EQ(reduced.texture->getSize(), (Size{4, 3}));
    const SpriteFrame& a = reduced.frames.at("a.png");
    EXPECT_EQ(a.source, (Rect{{0, 0}, {2, 1}}));
    EXPECT_EQ(a.content, (Rect{{0.5, 1}, {2, 1}}));
    EXPECT_EQ(a.size, full.frames.at("a.png").size);
}

}  // namespace
}  // namespace engine
