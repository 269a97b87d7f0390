/*
 * Builds walk grids from small map recipes given as JSON text and checks the cell codes at chosen
 * pixels. Each test adds its own members to one shared meadow through `gridOf`, then reads the
 * grid through `codeAt`; faulty recipes must throw from the same path.
 */
#include <gmock/gmock.h>

#include "content/map/WalkGrid.h"
#include "engine/base/Error.h"

namespace content {
namespace {

using config::GridPos;
using config::MapAreaType;

/// A meadow with `members` added to its recipe.
config::MapConfig gridOf(std::string_view members) {
    // The clearing covers the whole map: a corner is about 734 pixels from its centre, within the
    // radius of 900. Whatever is blocked therefore comes from `members`, which follows a comma and
    // so must hold at least one member, without outer braces.
    const MapRecipe recipe = MapRecipe::read(engine::Json::parse(fmt::format(
        R"({{"ids": [7], "size": [1280, 720], "seed": 1, "theme": "spring", "clearings": [{{"at": [640, 360], "radius": 900}}], {}}})",
        members)));
    return makeWalkGrid(recipe, Terrain(recipe));
}

config::CellCode codeAt(const config::MapConfig& grid, engine::Vec2 pixel) {
    return grid.codeAt(GridPos::ofPixel(pixel));
}

TEST(MapRecipe, ARiverPartsTheGroundUnlessItIsBridged) {
    // The river runs from above the map to below it, so no strip of ground is left at either end
    // to join the banks.
    const std::string river = R"("water": [{"through": [[640, -99], [640, 820]], "radius": 90}])";
    const config::MapConfig parted = gridOf(river);
    EXPECT_EQ(codeAt(parted, {640, 360}), 0u);
    EXPECT_EQ(std::pair(codeAt(parted, {300, 360}), codeAt(parted, {980, 360})), std::pair(11101u, 11102u));
    // The bridge reaches over both edges of the water, and the far bank then takes the code of the
    // near one.
    EXPECT_EQ(codeAt(gridOf(river + R"(, "bridges": [[[440, 360], [840, 360]]])"), {980, 360}), 11101u);
}

TEST(MapRecipe, BuildingsBlockWhatTheyHideAndTreesMaskIt) {
    const config::MapConfig grid = gridOf(R"("scenery": {"house": [[300, 200]], "peach": [[900, 220]]})");
    EXPECT_EQ(codeAt(grid, {300, 400}), 0u);
    EXPECT_EQ(codeAt(grid, {900, 220}), 0u);
    // The peach blocks its own point; 180 pixels further down the ground is open but has a masked
    // code, and 120 pixels above it the code is the plain one.
    EXPECT_EQ(codeAt(grid, {900, 400}), 1112101u);
    EXPECT_EQ(codeAt(grid, {900, 100}), 11101u);
}

TEST(MapRecipe, MistakesAreNamed) {
    // Each text on the right must occur in the error. The last flight ends at x = 5000, far
    // outside the width of 1280.
    const std::pair<std::string_view, const char*> cases[] = {
        {R"("scenery": {"castle": [[300, 200]]})", "castle"},
        {R"("areas": [{"type": "lava", "at": [1, 1], "radius": 5}])", "lava"},
        {R"("groves": [{"at": [1, 1], "radius": 5}])", "trees"},
        {R"("flights": [[[300, 300], [5000, 300]]])", "cannot be walked"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { gridOf(mistake.first); },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace content
