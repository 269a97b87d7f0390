#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"

namespace engine {
namespace {

using TextTest = support::EngineTest;

TEST_F(TextTest, WrapsOnlyWhileItKeepsAGivenSize) {
    auto& text = scene().add<Text>("天地玄黄");
    // Setting the size it already has still matters: 80 units is now given, not measured. Six
    // characters then wrap as four and two, 50 high, while the content size stays at one line.
    text.setContentSize(text.getContentSize());
    text.setString("天地玄黄宇宙");
    EXPECT_EQ(text.getContentSize(), Size(80, 25));
    EXPECT_EQ(text.getTextSize(), Size(80, 50));
    text.ignoreContentAdaptWithSize(true);
    EXPECT_EQ(text.getContentSize(), Size(120, 25));
}

TEST_F(TextTest, AStringLongerThanItsFieldStaysOnItsLineCutShortWithAMark) {
    const std::string name = "天地玄黄宇宙洪荒日月盈昃";  // 20 units a character
    auto& text = scene().add<Text>(name);
    text.setFieldWidth(100);
    EXPECT_EQ(text.getString(), name);
    EXPECT_EQ(text.getContentSize(), Size(100, 25)) << "four characters and the mark";
    EXPECT_EQ(text.getLineCount(), 1u);

    text.setString("天地玄黄宇");
    EXPECT_EQ(text.getContentSize(), Size(100, 25)) << "five characters fit whole";
    // A width of 0 lifts the limit, so twelve characters take 12 * 20 = 240.
    text.setFieldWidth(0);
    text.setString(name);
    EXPECT_EQ(text.getContentSize().width, 240);
}

TEST_F(TextTest, AWrappedTextKeepsToItsLineCapEndingWhatItCutsWithAMark) {
    struct Case {
        const char* text;
        // 0 sets no cap: eleven characters then fill three lines, 75 high.
        int cap;
        Size lines;  ///< The room that they take: 20 units a character or mark, 25 a line.
    };
    // Five characters to a line.
    for (const Case& test : {Case{"天地玄黄宇宙洪荒日月盈", 2, {100, 50}}, Case{"天地玄黄宇宙洪荒日月", 2, {100, 50}},
                             Case{"天地\n玄黄\n宇宙", 2, {60, 50}}, Case{"天地\n玄黄\n", 2, {40, 50}},
                             Case{"天地\n玄黄宇宙洪荒日月", 2, {100, 50}}, Case{"天地\n玄黄", 1, {60, 25}},
                             Case{"天地玄黄宇宙洪荒日月盈", 0, {100, 75}}}) {
        auto& text = scene().add<Text>(test.text);
        text.setContentSize({100, 50});
        text.setLineCap(test.cap);
        EXPECT_EQ(text.getString(), test.text);
        // A line break at the very end hides no character, so that case gets no mark and stays 40
        // wide, where a hidden third line makes it 60.
        EXPECT_EQ(text.getTextSize(), test.lines) << test.text << " " << test.cap;
        text.removeFromParent();
    }
}

TEST_F(TextTest, ADigitLabelCutsItsCellsRowByRowAndSkipsOtherCharacters) {
    addContent("res/digits.csprite", support::plainSheet({{.name = "default", .size = {100, 60}}}));
    auto& digits = scene().add<TextAtlas>("0-17x", CharMap{"res/digits.csprite", {20, 30}});
    digits.setAnchorPoint({});
    EXPECT_EQ(digits.getContentSize(), Size(100, 30));

    const auto quads = Engine::instance->draw().getQuads();
    ASSERT_EQ(quads.size(), 3u);
    // '-' draws nothing but keeps its 20 units, so '1', the third character, starts at 40.
    EXPECT_EQ(quads[1][0].position.x, 40);
    const Vec2 cell = quads[0][1].uv - quads[0][3].uv;
    // Five cells make a row, so 7 lies two cells right of 0 and one row down.
    EXPECT_NEAR(quads[2][3].uv.x - quads[0][3].uv.x, 2 * cell.x, 1e-5);
    EXPECT_NEAR(quads[2][3].uv.y - quads[0][3].uv.y, cell.y, 1e-5);
}

TEST_F(TextTest, TheLastCellsOfADigitPictureServeTheCharactersNamedForThem) {
    // The ten digits and a point: eleven cells in one row.
    addContent("res/point.csprite", support::plainSheet({{.name = "default", .size = {220, 30}}}));
    auto& digits = scene().add<TextAtlas>("9.5:", CharMap{"res/point.csprite", {20, 30}, '0', "."});
    digits.setAnchorPoint({});

    const auto quads = Engine::instance->draw().getQuads();
    ASSERT_EQ(quads.size(), 3u) << "':' is no digit, and its place in the run belongs to the point";
    const Vec2 cell = quads[0][1].uv - quads[0][3].uv;
    EXPECT_NEAR(quads[1][3].uv.x - quads[0][3].uv.x, cell.x, 1e-5) << "the point's cell is the one after the 9";
    EXPECT_EQ(quads[2][0].position.x - quads[0][0].position.x, 40);
}

}  // namespace
}  // namespace engine
