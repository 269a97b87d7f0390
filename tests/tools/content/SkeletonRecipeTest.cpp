// Skeleton recipes, and those that borrow another's bones, slots and animations with looks of their own.

#include <gmock/gmock.h>

#include "content/build/Build.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/sheet/SheetFile.h"
#include "support/TempDir.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tail sets a height of its own and takes the default width of 8, as the wing does. The one
// moving key, `"x": 32`, is what a test replaces to change the animation.
constexpr std::string_view kCrane = R"({"density": 1, "defaults": {"use": "box", "w": 8}, "frames": {
    "wing.png": {}, "tail.png": {"h": 4}},
    "bones": [{"name": "body"}, {"name": "wing", "parent": "body", "x": 10}],
    "slots": [{"bone": "body", "frame": "tail.png"}, {"bone": "wing", "frame": "wing.png"}],
    "animations": {"fly": {"duration": 4, "bones": {"wing": [{"time": 1}, {"time": 3, "x": 32}]}}}})";

// A checkout in a temporary folder with one skeleton recipe, the crane, that others can borrow
// from. Tests put further recipes beside it, call `build`, and then look at the files under `res`
// and at `errors`.
class SkeletonRecipe : public testing::Test {
protected:
    SkeletonRecipe() {
        // With only this kind of recipe registered, the jobs that `build` returns are those of
        // skeletons alone.
        std::ranges::copy_if(registeredRecipeKinds(), std::back_inserter(kinds),
                             [](const RecipeKind& kind) { return kind.name == "skeleton"; });
        put("art/palette.json", R"({"jade": "#00ff00"})");
        put("art/templates/box.svg", R"(<?param w = 8, h = 8?><rect width="{w}" height="{h}" fill="{jade}"/>)");
        put("art/skeletons/spine/crane/crane.json", kCrane);
    }

    void put(std::string_view path, std::string_view text) { engine::writeFileAtomically(root / path, text); }

    // Returns the names of the jobs that ran. A set keeps them sorted, so a test can list them
    // without depending on the order in which they ran. `errors` is replaced by each build and
    // tells of the last one only.
    std::set<std::string> build() {
        std::set<std::string> ran;
        errors = buildContent(root, kinds, [&](size_t, size_t, const std::string& job) { ran.insert(job); }).errors;
        return ran;
    }

    /// The width of each frame of a skeleton's atlas, by name.
    std::map<std::string, int> widths(std::string_view name) {
        std::map<std::string, int> widths;
        const auto atlas = engine::SheetFile::decode(*engine::readFile(root / fmt::format("res/spine/{}.atlas", name)));
        for (const auto& frame : atlas.frames) widths[frame.name] = frame.sourceSize.width;
        return widths;
    }

    // `folder` must stay declared before `root`, whose initialiser asks it for its path.
    support::TempDir folder;
    fs::path root = folder.path() / "checkout";
    std::vector<RecipeKind> kinds;
    std::vector<std::string> errors;
};

TEST_F(SkeletonRecipe, ABorrowerMovesAsItsModelWithItsOwnLooksAndFollowsItsChanges) {
    put("art/skeletons/spine/heron/heron.json", R"({"skeleton": "spine/crane/crane", "defaults": {"w": 6},
        "frames": {"tail.png": {"w": 3}}})");
    build();
    ASSERT_THAT(errors, IsEmpty());
    // Parsed values are compared, so the layout of the text does not matter.
    EXPECT_EQ(engine::Json::parse(*engine::readFile(root / "res/spine/heron/heron.json")),
              engine::Json::parse(*engine::readFile(root / "res/spine/crane/crane.json")));
    EXPECT_EQ(widths("crane/crane"), (std::map<std::string, int>{{"tail.png", 8}, {"wing.png", 8}}));
    // The heron names only its tail, but has the crane's wing too. That wing is 6 wide by the
    // heron's own default and not 8 by the crane's, while the tail's own 3 stands over the
    // default.
    EXPECT_EQ(widths("heron/heron"), (std::map<std::string, int>{{"tail.png", 3}, {"wing.png", 6}}));

    // Only the crane's recipe is rewritten. The heron's file is untouched and must still be built
    // again, since its animation comes from the crane.
    put("art/skeletons/spine/crane/crane.json", engine::replaceAll(kCrane, R"("x": 32)", R"("x": 40)"));
    EXPECT_THAT(build(), ElementsAre("skeleton spine/crane/crane", "skeleton spine/heron/heron"));
    EXPECT_THAT(*engine::readFile(root / "res/spine/heron/heron.json"), HasSubstr("40"));
}

TEST_F(SkeletonRecipe, ABorrowerIsRefusedWhenItsModelIsMissingOrItGivesWhatItBorrows) {
    for (const auto& [recipe, message] :
         {std::pair{
              R"({"skeleton": "spine/stork/stork"})",
              R"(borrows the skeleton "spine/stork/stork", and there is no art/skeletons/spine/stork/stork.json)"},
          {R"({"skeleton": "spine/crane/crane", "slots": []})", "borrows its slots and gives them too"}}) {
        put("art/skeletons/spine/heron/heron.json", recipe);
        build();
        // Exactly one error is expected, so the crane beside the faulty heron must build without
        // any.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(message))) << recipe;
        EXPECT_FALSE(fs::exists(root / "res/spine/heron/heron.json")) << recipe;
    }
    // The heron is a proper borrower now, and the egret is refused because its model has no bones
    // of its own to lend: borrowing goes one step deep.
    put("art/skeletons/spine/heron/heron.json", R"({"skeleton": "spine/crane/crane"})");
    put("art/skeletons/spine/egret/egret.json", R"({"skeleton": "spine/heron/heron"})");
    build();
    EXPECT_THAT(errors, testing::Contains(HasSubstr("which borrows in turn")));
}

}  // namespace
}  // namespace content
