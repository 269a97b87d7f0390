#include <gmock/gmock.h>

#include "content/build/Build.h"
#include "content/figure/Likeness.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A body of 20 x 30 over its foot point, in the figure's own colour, and the patch of shade under it that a portrait
// leaves out.
constexpr std::string_view kBody = R"(<?if shade?><rect x="-60" y="-4" width="120" height="8" fill="#000"/><?end?>
    <rect x="-10" y="-30" width="20" height="30" fill="{tone}"/>)";
// The head bone turns a quarter: the point (2, 0) beside the head lies 5 below its bone's end, in the turned frame.
std::string rig(std::string_view portrait) {
    return fmt::format(R"~({{"frame": [200, 100], "looks": {{"tone": "#00ff00"}}, "joints": {{"shade": 1}},
        "bones": {{"head": "translate(10 -40) rotate(90) translate(0 -5)"}}, "actions": {{"stand": {{}}}}{}}})~",
                       portrait);
}

class Likenesses : public testing::Test {
protected:
    Likenesses() {
        put("art/palette.json", R"({"jade": "#00ff00"})");
        put("art/templates/body.svg", kBody);
        put("art/templates/face.svg", "<?param figure, x, y, side?><?let w = 8, h = 8?>{figure}");
        put("art/templates/dot.svg", "<?let w = 4, h = 4?>");
        put("art/rigs/portrayed.json", rig(R"(, "portrait": {"at": "{head}", "x": 2, "y": 0, "side": 30})"));
        put("art/rigs/whole.json", rig(""));
        // A square for the red things only.
        put("art/rigs/choosy.json",
            rig(R"(, "portrait": {"at": "{head}", "x": 2, "y": 0, "side": "{tone == '#ff0000' ? 30 : 0}"})"));
        put("art/figures/beings.json", R"({"defaults": {"use": "body", "rows": 0}, "models": {
            "monster/1": {"rig": "portrayed", "tone": "#ff0000"}, "monster/2": {"rig": "whole"},
            "monster/4": {"rig": "choosy"}}})");
    }

    void put(std::string_view path, std::string_view text) { engine::writeFileAtomically(root / path, text); }

    std::vector<FrameRecipe> portraits(std::string_view recipe) {
        put("art/sheets/heads.json", recipe);
        Workspace workspace(root);
        std::vector<FrameRecipe> frames;
        readFrameRecipes(workspace, "art/sheets/heads.json", frames);
        giveLikenesses(workspace, frames);
        return frames;
    }

    support::TempDir folder;
    std::filesystem::path root = folder.path() / "checkout";
};

TEST_F(Likenesses, APortraitShowsTheRigsSquareOrElseTheWholeFigureInItsOwnLook) {
    const auto frames = portraits(R"({"defaults": {"use": "face"}, "frames": {
        "a.png": {"figure": "monster/1"}, "b.png": {"figure": "monster/2"},
        "c.png": {"like": "b.png", "side": 1}, "d.png": {"figure": "monster/4"},
        "e{n}.png": {"range": [1, 2], "figure": "monster/{n}"}}})");
    ASSERT_EQ(frames.size(), 6);
    const Terms& portrayed = frames[0].given;
    EXPECT_NEAR(portrayed.at("x").number(), 15, 1e-3);
    EXPECT_NEAR(portrayed.at("y").number(), -38, 1e-3);
    EXPECT_EQ(portrayed.at("side").number(), 30);
    EXPECT_THAT(portrayed.at("figure").text(), HasSubstr("#ff0000"));
    EXPECT_THAT(portrayed.at("figure").text(), Not(HasSubstr("#000")));

    // Without a square of its rig, the figure fills the portrait with a little room around it; its shade is not part
    // of it.
    const Terms& whole = frames[1].given;
    EXPECT_NEAR(whole.at("x").number(), 0, 1);
    EXPECT_NEAR(whole.at("y").number(), -15, 1);
    EXPECT_NEAR(whole.at("side").number(), 30 * 1.12, 1.5);
    EXPECT_THAT(whole.at("figure").text(), HasSubstr("#00ff00"));
    // A square of no side, for a thing of that rig, shows the whole of it too.
    EXPECT_NEAR(frames[3].given.at("side").number(), 30 * 1.12, 1.5);
    EXPECT_NEAR(frames[3].given.at("y").number(), -15, 1);
    // A frame of a series names its figure by its number.
    EXPECT_EQ(frames[4].given.at("side").number(), 30);
    EXPECT_NEAR(frames[5].given.at("side").number(), 30 * 1.12, 1.5);
    // The build's own arguments stand over those that a recipe gives.
    EXPECT_NEAR(frames[2].arguments({}).at("side").number(), 30 * 1.12, 1.5);
}

// A portrait in a style of its own, such as a hero's head, takes the colours of a figure's looks and no drawing of it.
TEST_F(Likenesses, APaintedPortraitTakesTheLooksOfTheFigureItNamesUnlessItSetsThemItself) {
    put("art/figures/beings.json", R"({"defaults": {"use": "body", "rows": 0}, "models": {
        "role/1": {"rig": "whole", "lady": 1, "hair": "#111111", "robe": "#222222", "tone": "#333333"},
        "role/2": {"like": "role/1", "robe": "#555555"}}})");
    const auto frames = portraits(R"({"frames": {"a.png": {"use": "dot", "looks": "role/2"},
        "b.png": {"use": "dot", "looks": "role/1", "hair": "#444444"}}})");
    ASSERT_EQ(frames.size(), 2);
    const Terms a = frames[0].arguments({});
    EXPECT_TRUE(a.at("lady").truth());
    EXPECT_EQ(a.at("hair").text(), "#111111");
    EXPECT_EQ(a.at("robe").text(), "#555555");
    // Only the looks that say how a person looks are taken, and "looks" is no argument of the template.
    EXPECT_FALSE(a.contains("tone"));
    EXPECT_FALSE(a.contains("looks"));
    EXPECT_FALSE(a.contains("figure"));
    const Terms b = frames[1].arguments({});
    EXPECT_EQ(b.at("hair").text(), "#444444");
    EXPECT_EQ(b.at("robe").text(), "#222222");
}

TEST_F(Likenesses, AFigureThatIsNotThereIsNamedWithTheFrame) {
    try {
        portraits(R"({"frames": {"a.png": {"use": "face", "figure": "monster/3"}}})");
        FAIL() << "an unknown figure was drawn";
    } catch (const engine::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr(R"(heads.json, frame "a.png": there is no figure "monster/3")"));
    }
}

TEST_F(Likenesses, ASheetOfPortraitsIsDrawnAgainWhenItsFiguresOrTheirRigChange) {
    std::vector<RecipeKind> kinds;
    std::ranges::copy_if(registeredRecipeKinds(), std::back_inserter(kinds),
                         [](const RecipeKind& kind) { return kind.name == "sheet"; });
    put("art/sheets/heads.json", R"({"frames": {"a.png": {"use": "face", "figure": "monster/1"}}})");
    put("art/sheets/plain.json", R"({"frames": {"a.png": {"use": "dot"}}})");
    const auto build = [&] {
        std::vector<std::string> ran;
        const auto result =
            buildContent(root, kinds, [&](size_t, size_t, const std::string& job) { ran.push_back(job); });
        EXPECT_THAT(result.errors, ElementsAre());
        return ran;
    };
    EXPECT_EQ(build().size(), 2);
    EXPECT_THAT(build(), ElementsAre());
    put("art/figures/beings.json", R"({"defaults": {"use": "body", "rows": 0}, "models": {
        "monster/1": {"rig": "portrayed", "tone": "#0000ff"}}})");
    EXPECT_THAT(build(), ElementsAre("sheet heads"));
    put("art/rigs/portrayed.json", rig(R"(, "portrait": {"at": "{head}", "x": 0, "y": 0, "side": 30})"));
    EXPECT_THAT(build(), ElementsAre("sheet heads"));
}

// A picture, such as a cover, may show a creature's head as a sheet's frame does.
TEST_F(Likenesses, APictureThatNamesAFigureIsGivenItsHeadAndDrawnAgainWhenTheFigureChanges) {
    std::vector<RecipeKind> kinds;
    std::ranges::copy_if(registeredRecipeKinds(), std::back_inserter(kinds),
                         [](const RecipeKind& kind) { return kind.name == "picture"; });
    put("art/pictures/covers.json", R"({"frames": {"cover.png": {"use": "face", "figure": "monster/1"},
        "plain.png": {"use": "dot"}}})");
    const auto build = [&] {
        std::vector<std::string> ran;
        const auto result =
            buildContent(root, kinds, [&](size_t, size_t, const std::string& job) { ran.push_back(job); });
        EXPECT_THAT(result.errors, ElementsAre());
        return ran;
    };
    EXPECT_EQ(build().size(), 2);
    EXPECT_TRUE(std::filesystem::exists(root / "res/cover.png"));
    EXPECT_THAT(build(), ElementsAre());
    put("art/figures/beings.json", R"({"defaults": {"use": "body", "rows": 0}, "models": {
        "monster/1": {"rig": "portrayed", "tone": "#0000ff"}}})");
    EXPECT_THAT(build(), ElementsAre(HasSubstr("cover.png")));
}

}  // namespace
}  // namespace content
