/*
 * Runs the content build against a tiny recipe tree in a temporary folder and checks which jobs
 * ran, what they wrote and what they reported. The fixture writes a palette, three templates and
 * two sheets; each test edits that tree and calls build(), which returns the names of the jobs run
 * and keeps the errors of that run. Successive builds share the stamps in res, so the order of
 * edits and builds within a test matters.
 */
#include <gmock/gmock.h>

#include "content/build/Build.h"
#include "content/draw/Canvas.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The rect covers the upper half of the frame, which leaves clear rows for the trim to cut; a left
// above 0 pushes it past the right edge, where it is clipped.
constexpr std::string_view kBox = R"(<?param w = 8, h = 8, fill = jade, left = 0, slice = 0?>
    <rect x="{left}" width="{w}" height="{h / 2}" fill="{fill}"/>)";

class ContentBuild : public testing::Test {
protected:
    ContentBuild() {
        // With the sheet kind alone, kinds[0] is the one whose version a test can raise.
        std::ranges::copy_if(registeredRecipeKinds(), std::back_inserter(kinds),
                             [](const RecipeKind& kind) { return kind.name == "sheet"; });
        put("art/palette.json", R"({"jade": "#00ff00"})");
        put("art/templates/box.svg", kBox);
        put("art/templates/wrap.svg", "<?let w = 8, h = 8?><?include 'box'?>");
        put("art/templates/blank.svg", "<?let w = 4, h = 4?>");
        put("art/sheets/a.json", R"({"frames": {"a.png": {"use": "wrap"}}})");
        put("art/sheets/b.json", R"({"frames": {"b.png": {"use": "blank"}}})");
    }

    void put(std::string_view path, std::string_view text) { engine::writeFileAtomically(root / path, text); }

    /// The jobs that ran.
    std::set<std::string> build() {
        std::set<std::string> ran;
        // Errors are replaced on each run. The set sorts the job names, so expectations do not
        // depend on the order in which jobs ran.
        errors = buildContent(root, kinds, [&](size_t, size_t, const std::string& job) { ran.insert(job); }).errors;
        return ran;
    }

    // The file must exist, so call this after a build that wrote it.
    engine::SheetFile sheet(std::string_view path) { return engine::SheetFile::decode(*engine::readFile(root / path)); }

    support::TempDir folder;
    // One level down, so that a copy of the tree can sit beside it; folder must be declared first,
    // as root is built from its path.
    fs::path root = folder.path() / "checkout";
    std::vector<RecipeKind> kinds;
    std::vector<std::string> errors;
};

TEST_F(ContentBuild, RebuildsOnlyWhatAChangeReaches) {
    EXPECT_THAT(build(), ElementsAre("sheet a", "sheet b"));
    // The same bytes written again must not count as a change.
    put("art/templates/box.svg", kBox);
    EXPECT_THAT(build(), IsEmpty());
    put("art/templates/box.svg", "<!-- included by the template that the sheet uses -->");
    EXPECT_THAT(build(), ElementsAre("sheet a"));
    // The extra file adds to sheet b, and its frame can refer to one defined in b.json.
    put("art/sheets/b.more.json", R"({"frames": {"more.png": {"like": "b.png"}}})");
    EXPECT_THAT(build(), ElementsAre("sheet b"));
    EXPECT_EQ(sheet("res/b.csprite").frames.size(), 2);
    fs::remove(root / "res/a.csprite");
    EXPECT_THAT(build(), ElementsAre("sheet a"));
    ++kinds[0].version;
    EXPECT_EQ(build().size(), 2);
    // Unreadable stamps mean that everything is built again, not that the build fails.
    put("res/.stamps", "{corrupt");
    EXPECT_EQ(build().size(), 2);

    // Stamps must hold in another folder and with new file times, so a copied tree has nothing to
    // build.
    fs::copy(root, folder.path() / "copy", fs::copy_options::recursive);
    root = folder.path() / "copy";
    EXPECT_THAT(build(), IsEmpty());
}

TEST_F(ContentBuild, RemovesWhatARemovedRecipeMadeAndNothingElse) {
    // This first build records a.csprite as an output, which lets the later one know it may delete
    // it.
    build();
    put("res/notes.txt", "not ours");
    fs::remove(root / "art/sheets/a.json");
    build();
    EXPECT_FALSE(fs::exists(root / "res/a.csprite"));
    EXPECT_TRUE(fs::exists(root / "res/b.csprite"));
    EXPECT_TRUE(fs::exists(root / "res/notes.txt"));
}

TEST_F(ContentBuild, ABadRecipeIsNamedWithItsFrameAndTriedAgainWhileTheOthersAreBuilt) {
    // The misspelt setting must be refused, not ignored.
    put("art/sheets/a.json", R"({"frames": {"bad.png": {"use": "box", "fil": "red"}}})");
    build();
    EXPECT_THAT(errors,
                ElementsAre(HasSubstr(R"(art/sheets/a.json, frame "bad.png": box.svg: there is no parameter)")));
    EXPECT_TRUE(fs::exists(root / "res/b.csprite"));
    // Nothing changed since the failure, yet the failed job runs again while b stays up to date.
    EXPECT_THAT(build(), ElementsAre("sheet a"));
}

TEST_F(ContentBuild, FramesAreTrimmedUnlessSlicedAndShareEqualPictures) {
    put("art/sheets/a.json", R"~({"density": 2, "defaults": {"use": "box", "left": 2}, "frames": {
        "{n}.png": {"range": [1, 3], "fill": "{pick(n, jade, 'red', jade)}"},
        "sliced.png": {"like": "2.png", "slice": "1 2"},
        "half.png": {"like": "2.png", "left": 1.5}}})~");
    build();
    const auto packed = sheet("res/a.csprite");
    ASSERT_EQ(packed.frames.size(), 5);
    const auto& red = packed.frames[1];
    EXPECT_EQ(red.name, "2.png");
    // At density 2, the box from 2 to 8 is 6 units or 12 pixels wide, and half of 8 units is 8
    // pixels high.
    EXPECT_EQ(engine::Size(red.rect.width, red.rect.height), engine::Size(12, 8));
    EXPECT_EQ(red.offset, engine::Vec2(2, 4));
    EXPECT_EQ(red.sourceSize, engine::Size(8, 8));
    // Frames 1 and 3 are both jade and so share one place in the picture.
    EXPECT_EQ(packed.frames[0].rect, packed.frames[2].rect);
    EXPECT_EQ(packed.frames[3].rect.height, 16);
    EXPECT_EQ(packed.frames[3].insets, (engine::Insets{1, 2, 1, 2}));
    // The trim keeps whole units, which a display of a pixel a unit averages without a half-clear edge.
    EXPECT_EQ(packed.frames[4].offset, engine::Vec2(1, 4));
    // The box starts at 1.5, so the trim cuts at 1: 7 units, or 14 pixels, rather than 13.
    EXPECT_EQ(packed.frames[4].rect.width, 14);

    const Canvas picture = Canvas::decode(packed.picture);
    EXPECT_EQ(picture.at(red.rect.x, red.rect.y), engine::Color::rgb(0xff0000));
    EXPECT_EQ(picture.at(red.rect.x, red.rect.y - 2), engine::Color::rgb(0xff0000)) << "the edge fills the gutter";
    EXPECT_EQ(picture.at(packed.frames[0].rect.x, packed.frames[0].rect.y), engine::Color::rgb(0x00ff00));
}

}  // namespace
}  // namespace content
