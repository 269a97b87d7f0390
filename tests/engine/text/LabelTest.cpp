/*
 * Draws labels through the whole engine and judges them by the quads, commands and textures of the
 * resulting draw list. Glyphs come from an atlas shared through Fonts, so the tests also fill that
 * atlas, or a small one of their own, to see how it starts again. Several results depend on how
 * many frames were drawn, since a label remakes its glyphs only once its scale has stopped
 * changing.
 */
#include <fstream>
#include <sstream>

#include "engine/io/Files.h"
#include "engine/render/DrawList.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class LabelTest : public support::EngineTest {
protected:
    Label& addLabel(std::string_view text, const TextStyle& style = {}) {
        Label& label = scene().add<Label>(text, style);
        // The position lies between pixels on purpose: a glyph can only pass isSharp if drawing
        // moves it onto the pixel grid.
        label.setPosition(100.3f, 100.6f);
        return label;
    }

    std::span<const DrawList::Quad> draw(float pixelsPerUnit = 1) {
        Engine::instance->setPixelsPerUnit(pixelsPerUnit);
        return Engine::instance->draw().getQuads();
    }

    /// Whether each texel of the glyph falls on one output pixel.
    static bool isSharp(const DrawList::Quad& quad) {
        const auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
        const Vec2 corner = quad[0].position;
        // The width in texels comes from the uv range, so the glyph has to lie on a page of the
        // default side.
        const float texels = (quad[1].uv.x - quad[0].uv.x) * GlyphAtlas::kDefaultPageSide;
        return near(quad[1].position.x - corner.x, texels) && near(corner.x, std::round(corner.x)) &&
               near(corner.y, std::round(corner.y));
    }
};

TEST_F(LabelTest, StaysSharpAndKeepsItsSizeAtAnyWindowScale) {
    const Label& label = addLabel("剑a");
    const Size size = label.getContentSize();
    for (const float pixelsPerUnit : {1.f, 1.5f, 2.f, 0.8f}) {
        // The first frame at a new scale may still stretch the old glyphs; the next one, at an
        // unchanged scale, has them remade.
        draw(pixelsPerUnit);
        EXPECT_THAT(draw(pixelsPerUnit), testing::Each(testing::Truly(isSharp))) << pixelsPerUnit;
        EXPECT_EQ(draw(pixelsPerUnit).size(), 2u);
        EXPECT_EQ(label.getContentSize(), size);
    }
}

TEST_F(LabelTest, GlyphsAreStretchedDuringAZoomAndRemadeAfterIt) {
    Label& label = addLabel("剑");
    const Vec2 firstGlyph = draw()[0][0].uv;
    for (const float scale : {1.1f, 1.2f, 1.3f}) {
        label.setScale(scale);
        EXPECT_EQ(draw()[0][0].uv, firstGlyph);
    }
    // A second frame at 1.3 ends the zoom.
    EXPECT_TRUE(isSharp(draw()[0]));
}

TEST_F(LabelTest, EveryOutlineLiesUnderEveryGlyph) {
    addLabel("天地", {.outline = TextOutline{}});
    std::vector<Color> colors;
    for (const auto& quad : draw()) colors.push_back(quad[0].color);
    // Quads are painted in order. Black, white, black, white would let the second outline cover
    // the first glyph.
    EXPECT_THAT(colors, testing::ElementsAre(kBlack, kBlack, kWhite, kWhite));
}

TEST_F(LabelTest, AMissingOrCorruptFontIsReportedOnceAndDrawsNothing) {
    addContent("res/fonts/bad.ttf", "not a font");
    for (const char* path : {"res/fonts/bad.ttf", "res/fonts/bad.ttf", "res/fonts/none.ttf"}) {
        addLabel("天").setFontName(path);
    }
    EXPECT_TRUE(draw().empty());
    // Three labels give two reports, because the bad font is asked for twice.
    EXPECT_THAT(takeMissing(), testing::ElementsAre("font res/fonts/bad.ttf", "font res/fonts/none.ttf"));
}

TEST_F(LabelTest, TheFontFileIsReadAsGlyphsAreNeededAndNeverMapped) {
    addLabel("剑a天地");
    EXPECT_EQ(draw().size(), 4u);
    const std::optional<std::filesystem::path> file = Files::instance->resolve(kDefaultFont);
    ASSERT_TRUE(file);
    std::stringstream maps;
    maps << std::ifstream("/proc/self/maps").rdbuf();
    // The kernel lists mapped files by their resolved path, so links have to be followed before
    // comparing.
    const std::string path = std::filesystem::canonical(*file).string();
    // Shows that the list was really read; the search below would also find nothing in an empty
    // one.
    ASSERT_NE(maps.str().find("[stack]"), std::string::npos);
    EXPECT_EQ(maps.str().find(path), std::string::npos) << path << " is mapped";
}

TEST_F(LabelTest, AFullAtlasStopsGrowingAndStartsAgain) {
    GlyphAtlas atlas(64, 3);
    const Font& font = Fonts::instance->get(kDefaultFont);
    GlyphAtlas::Glyph last;
    // Pages have a side of 64 and there may be three, far too few for 50 ideographs of size 30.
    // Once they are full, get returns a glyph without a texture.
    for (char32_t character = U'国'; character < U'国' + 50; ++character)
        last = atlas.get(font, character, {.size = 30});
    EXPECT_EQ(atlas.getPageCount(), 3u);
    EXPECT_EQ(last.texture, nullptr);

    atlas.trim();
    EXPECT_NE(atlas.get(font, U'国' + 49, {.size = 30}).texture, nullptr);
    EXPECT_EQ(atlas.getPageCount(), 1u);
}

TEST_F(LabelTest, ALabelOnScreenOutlivesTheAtlasStartingAgain) {
    addLabel("剑");
    GlyphAtlas& atlas = Fonts::instance->getAtlas();
    const Font& font = Fonts::instance->get(kDefaultFont);
    // Getting glyphs does not restart a full atlas, so the frame drawn in each round has to do it.
    // The label must then point at the new page.
    for (char32_t character = U'国'; atlas.getGeneration() == 0; ++character) {
        atlas.get(font, character, {.size = 700});
        draw();
    }
    EXPECT_EQ(atlas.getPageCount(), 1u);
    EXPECT_EQ(Engine::instance->draw().getCommands()[0].texture, atlas.get(font, U'剑', {.size = 20}).texture);
}

}  // namespace
}  // namespace engine
