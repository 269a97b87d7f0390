/*
 * Expands template sources to SVG text, or draws them, and checks the results and the error
 * messages. Each case becomes the template "main" beside a fixed palette and a "part" to include;
 * `with` writes these files and hands a fresh set of templates to the caller.
 */
#include <gmock/gmock.h>

#include "content/template/Templates.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace content {
namespace {

class ArtTemplates : public testing::Test {
protected:
    /// Runs `use` on templates among which "main" has this source.
    template <class F>
    auto with(std::string_view source, F use) {
        engine::writeFileAtomically(folder.path() / "art/palette.json", R"({"jade": "#00ff00"})");
        engine::writeFileAtomically(folder.path() / "art/templates/part.svg", "<?param a, b = a * 2?>{a},{b}");
        engine::writeFileAtomically(folder.path() / "art/templates/main.svg", source);
        Workspace workspace(folder.path());
        // The templates and their workspace end with this call, so `use` must return a value of
        // its own and nothing that points into them.
        return use(Templates(workspace));
    }

    std::string expand(std::string_view source) {
        return with(source, [](const Templates& templates) { return templates.expand("main", {}).svg; });
    }

    support::TempDir folder;
};

TEST_F(ArtTemplates, Expand) {
    // Division runs from the left: 6 / 2 / 3 is 1. The branch not taken is never worked out, or
    // the unknown name `nothing` would fail. In the last case `a` is 4, so the part's default for
    // `b` gives 8, and `y`, which the part does not declare, moves it instead.
    for (const auto& [source, expected] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"{2 + 3 * -4 - 1} {(8 - 2) / 2 / 3} {10 / 3}", "-11 1 3.333"},
             {"{1 < 2 && !0 ? 'a, b' + 1 : color(nothing) - 'c'}", "a, b1"},
             {"{jade} {darken('jade', 1)} {letter(2, '一二三')}", "#00ff00 #000000 二"},
             {"{luma('#ffffff')} {luma('#000000')} {luma(jade) > 0.5}", "1 0 1"},
             {"<?for i = 1, 3?><?if i == 2?>two<?else?>{i}<?end?><?end?>", "1two3"},
             {"<?let a = max(1, 4)?><?include 'part', a, y = 5?>", R"~(<g transform="translate(0 5)">4,8</g>)~"}}) {
        EXPECT_EQ(expand(source), expected);
    }
}

TEST_F(ArtTemplates, MistakesAreExplained) {
    // The include of 'part' gives no `a`, which has no default, and the error names the included
    // file rather than "main". The last source includes itself.
    for (const auto& [source, message] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"{jaed}", "unknown name \"jaed\""},
             {"{1 / 0}", "not a number"},
             {"{pick(3, 1, 2)}", "no choice 3"},
             {"{min(1)}", "takes 2 arguments"},
             {"<?if 1?>", "has no <?end?>"},
             {"<?include 'part'?>", "part.svg: \"a\" must be given"},
             {"<?include 'main'?>", "without end"}}) {
        const std::string_view faulty = source;
        EXPECT_THAT([&] { expand(faulty); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(message)));
    }
}

TEST_F(ArtTemplates, ACaptionShrinksToFitAndAnEmojiKeepsItsColours) {
    const auto draw = [](const Templates& templates) { return templates.draw("main", {}).canvas; };
    const PixelRect ink =
        with(R"(<?let w = 99, h = 99?><path d="{outline('一键领取并删除所有已经读过的邮件', 40, 50, 50, 60)}"/>)", draw)
            .inkBounds();
    // The caption is centred on x = 50 and held to a width of 60, so its ink starts near 50 - 30 =
    // 20.
    EXPECT_NEAR(ink.x, 20, 3);
    EXPECT_NEAR(ink.width, 60, 4);
    // A pixel near the middle of the apple must be clearly red, which a glyph filled in one dark
    // colour would not be.
    const auto apple = with(R"(<?let w = 9, h = 9?><image href="{emoji('🍎')}" width="9" height="9"/>)", draw).at(4, 5);
    EXPECT_GT(apple.r, apple.g + 100);
}

}  // namespace
}  // namespace content
