/*
 * Checks the markup parser by turning its elements into one short line of text and comparing that.
 * parsed() writes each element in brackets, using Describe for the content and adding only those
 * style values that differ from the default. expectParses() runs a table of such pairs. A case
 * therefore reads as markup on the left and visible result on the right, and an element with
 * nothing after its text has the default style.
 */
#include <gmock/gmock.h>

#include "util/Markup.h"

namespace util {
namespace {

using Element = MarkupElement;

// Has one overload for each kind of content, so std::visit fails to compile if a kind is added and
// not described here.
struct Describe {
    std::string operator()(const Element::Text& text) const { return text.text; }
    std::string operator()(const Element::LineBreak&) const { return "BREAK"; }
    std::string operator()(const Element::Picture& picture) const { return picture.sheet + ":" + picture.frame; }
    std::string operator()(const Element::Animation& a) const {
        return fmt::format("{}:{} {}-{} {}ms", a.sheet, a.name, a.startFrame, a.endFrame, a.delay);
    }
    std::string operator()(const Element::Item& item) const {
        // An item without a count is shown as -1, which keeps it apart from one with a count of 0.
        return fmt::format("ITEM {} x {}", item.base_id, item.num.value_or(-1));
    }
};

/// Each element in brackets, with whatever of its style is not the default.
std::string parsed(std::string_view markup) {
    std::string result;
    for (const auto& [content, style] : parseMarkup(markup)) {
        result += "[" + std::visit(Describe{}, content);
        if (style.color != engine::kWhite) result += " " + style.color.toHex();
        if (style.fontSize != MarkupStyle{}.fontSize) result += fmt::format(" size={}", style.fontSize);
        if (style.fontName != engine::kDefaultFont) result += " " + style.fontName;
        if (style.flags != 0) result += fmt::format(" flags={}", style.flags);
        if (!style.url.empty()) result += " url=" + style.url;
        result += "]";
    }
    return result;
}

void expectParses(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [markup, elements] : cases) EXPECT_EQ(parsed(markup), elements) << markup;
}

std::string repeated(std::string_view text, size_t times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

TEST(Markup, StylesNestKeyByKeyButFlagsAreReplacedWhole) {
    // Colour, size, font and url are inherited one by one, but a tag that sets any flag drops the
    // outer ones: bold inside italic gives 2 alone. The value yes sets no flag, so italic's 1
    // stays. Flags add up as bits, so 20 is 4 for underline and 16 that comes with the url. A
    // colour or size that can't be read gives the default, not the outer value.
    expectParses({
        {"abc<font color='#ff0000'>red<font underline=true>x</font>y</font>z",
         "[abc][red #ff0000][x #ff0000 flags=4][y #ff0000][z]"},
        {"<font italic=true><font bold=true>b</font><font bold=yes>i", "[b flags=2][i flags=1]"},
        {"<font fontSize=18 underline=true color='#00F6FF' url=map,1001,197,46>go</font>",
         "[go #00f6ff size=18 flags=20 url=map,1001,197,46]"},
        {"<font outlineColor='#000000' shadowColor=x glowColor=x strikethrough=true>a", "[a flags=232]"},
        {"<font color='#ff0000'><font color=#00ff00 fontSize=big>a", "[a]"},
        {"<font fontName=other.ttf>a</font></font></font>b", "[a res/fonts/other.ttf][b]"},
    });
}

TEST(Markup, LinesAndBlanks) {
    // Empty markup still makes one line. A single blank between two tags is dropped, but blanks at
    // the end are kept. The form <br/> is no break: it shows as text, and its end closes the font,
    // so b is no longer bold.
    expectParses({
        {"", "[BREAK]"},
        {"a<br>b<BR>\nc", "[a][BREAK][b][BREAK][BREAK][c]"},
        {"<font x=1>a</font> <font x=1>b</font>  ", "[a][b][  ]"},
        {"<font bold=true>a<br/>b", "[a<br/> flags=2][b]"},
    });
}

TEST(Markup, WhatIsNoOpeningTagShowsAsWritten) {
    // An opening tag needs lower case, at least one attribute and a closing bracket. The bare
    // <font> opens nothing, so the </font> after it closes the bold one and b comes out plain.
    expectParses({
        {"<font bold=true>5>3 fontName=x</font>5>3 url=y", "[5>3 fontName=x flags=2][5>3 url=y]"},
        {"<FONT bold=true>a", "[<FONT bold=true>a]"},
        {"<font bold=true><font>a</font>b", "[<font>a flags=2][b]"},
        {"a<font url=x", "[a][<font url=x]"},
    });
}

TEST(Markup, PicturesAnimationsAndItems) {
    // A path that doesn't start with res/ is looked up under res/newui/. With a baseid the item
    // wins over csprite, and it replaces each piece of text inside the tag, so two lines give the
    // item twice.
    expectParses({
        {"<image csprite='chat.csprite' name='a.png'/>b", "[res/newui/chat.csprite:a.png][b]"},
        {"<image csprite='chat.csprite' name='a.png'></image>", "[res/newui/chat.csprite:a.png]"},
        {"<animation csprite='res/f.csprite' name='face' startFrame=1 endFrame=4 delay=200/>",
         "[res/f.csprite:face 1-4 200ms]"},
        {"<item baseid=7 num=3/><font baseid=8 csprite='x'>a\nb", "[ITEM 7 x 3][ITEM 8 x -1][BREAK][ITEM 8 x -1]"},
    });
}

TEST(Markup, PathsStayInsideRes) {
    // A refused font falls back to the default and its text still shows, while a refused picture
    // or animation leaves no element at all.
    expectParses({
        {"<font fontName=../../x.ttf>a", "[a]"},
        {"<image csprite='../../x.png' name='default'/>", ""},
        {"<animation csprite='/etc/x' startFrame=1/>", ""},
        {"<animation csprite='src/x' startFrame=1/>", ""},
        // Each other spelling of a path would load its file once more.
        {"<font fontName=./msyh.ttf>a<font fontName=/msyh.ttf>b", "[a][b]"},
        {"<image csprite='loading/./1.jpg' name='default'/><image csprite='/common.csprite' name='line.png'/>", ""},
    });
}

TEST(Markup, SizesCountsAndDepthAreBounded) {
    // Numbers out of range are brought to the nearest limit, not refused: 1e30 becomes 128, and
    // frames -5 to 9999999999 become 0 to 255.
    expectParses({
        {"<font fontSize=1e30>a", "[a size=128]"},
        {"<animation csprite='res/f' startFrame=-5 endFrame=9999999999/>", "[res/f: 0-255 0ms]"},
    });
    EXPECT_EQ(parseMarkup(repeated("a\n", 50'000)).size(), MarkupLimits::kElements);
    EXPECT_EQ(parseMarkup(repeated("<item baseid=1/>", 1000)).size(), MarkupLimits::kNodes);
    const std::string many = repeated("天", 5000);
    EXPECT_EQ(parsed(many), "[" + many + "]");
    // Larger letters use up the allowance sooner. The same 5000 characters pass at the default
    // size, but at 128 only 256 remain, and the b behind them is lost as well.
    EXPECT_EQ(parsed("<font fontSize=128>" + many + "</font>b"), "[" + repeated("天", 256) + " size=128]");
    EXPECT_LT(parsed("<font glowColor=x shadowColor=x>" + many).size(), many.size() / 2);
    // With the bold tag outside, the italic one is the 101st open tag and has no effect. Its
    // closing tag is still counted, so the 100 closings here lead back to bold for b, and the next
    // one to plain for c.
    const std::string deep = repeated("<font x=1>", 99) + "<font italic=true>a" + repeated("</font>", 100);
    EXPECT_EQ(parsed("<font bold=true>" + deep + "b</font>c"), "[a flags=2][b flags=2][c]");
}

TEST(Markup, APlayersTextCannotLeaveItsElement) {
    // Holds closing and opening tags, entities and a break, so escaping must cover each of them
    // for the words to come back unchanged.
    const std::string words = "</font><font url=x>&lt;&amp;<br><item baseid=1/>";
    EXPECT_EQ(parsed("<font bold=true>" + escapeMarkup(words) + "</font>"), "[" + words + " flags=2]");
}

}  // namespace
}  // namespace util
