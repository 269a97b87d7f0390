/*
 * Checks line breaking, measuring and the placing of boxes among text. Text and boxes are added
 * first, then arrange gives each item its pen position, from which the tests read lines and
 * bounds.
 */
#include "engine/base/Strings.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TextLayoutTest = support::EngineTest;

/// The text with a bar where each line ends. An ideograph is 20 wide.
std::string wrapped(std::string_view text, float width) {
    // The text must not be empty, as the first item supplies the starting baseline.
    TextLayout layout;
    layout.addText(text, {});
    layout.arrange({.width = width});
    std::string result;
    float baseline = layout.getItems().front().pen.y;
    for (const auto& item : layout.getItems()) {
        // The exchange yields the previous item's baseline while storing this one's, so a bar is
        // added once per change of line.
        if (std::exchange(baseline, item.pen.y) != item.pen.y) result += '|';
        appendUtf8(result, item.character);
    }
    return result;
}

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"天地玄黄宇宙", 80, "天地玄黄|宇宙"},
        {"天地玄黄，宇宙", 80, "天地玄|黄，宇宙"},
        {"天地玄（黄）", 80, "天地玄|（黄）"},
        {"获得经验12345点", 110, "获得经验|12345点"},
        {"one two three", 85, "one two |three"},
        {"天地   玄黄", 40, "天地   |玄黄"},
        {"0000000", 40, "000|000|0"},
        {"天地", 1, "天|地"},
        {"天\n\n地", 0, "天\n|\n|地"},
        {"a\xff", 0, "a\uFFFD"},
    };
    // A width of 0 sets no limit. A comma may not start a line nor an opening bracket end one, so
    // a neighbour moves down with them; trailing spaces may overhang; a word wider than the line
    // is split, with at least one character per line.
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(wrapped(text, width), lines);
}

TEST_F(TextLayoutTest, ATextFitsTheWidthItMeasures) {
    const char* text = "Lv.37 青云剑客, 战力 123456";
    for (float size = 11; size < 40; ++size) {
        const Size natural = measureText(text, {.fontSize = size});
        // Rounding must not make the text wrap at exactly its own width.
        EXPECT_EQ(measureText(text, {.fontSize = size}, natural.width), natural);
    }
    EXPECT_EQ(measureText("天地\n玄", {}), Size(40, 50));
}

TEST_F(TextLayoutTest, ATallBoxRaisesOnlyItsOwnLineAndIsCentredOnTheText) {
    TextLayout layout;
    layout.addText("天", {});
    layout.addBox({30, 61}, {});
    layout.addText("地", {});
    // The first line takes 20 + 30 = 50 of 60, so the last character wraps. Aligning right shifts
    // that line by 10, which puts the box at x 30. Y runs down from 0 at the top.
    layout.arrange({.width = 60, .alignment = TextHAlignment::Right});

    EXPECT_EQ(layout.getSize(), Size(50, 61 + 25));
    const auto items = layout.getItems();
    EXPECT_EQ(layout.getBounds(items[1]), (Rect{{30, -61}, {30, 61}}));
    EXPECT_EQ(layout.getBounds(items[0]).center().y, layout.getBounds(items[1]).center().y);
    EXPECT_EQ(layout.findItemAt({50, -70}), &items[2]);
    EXPECT_EQ(layout.findItemAt({10, -70}), nullptr);
}

}  // namespace
}  // namespace engine
