/*
 * Checks the map controller and the way finding on a small map made for the purpose, with one
 * wall, one door and two jump links. The fixture stores the grid and edits the config tables, and
 * a test then loads the map, which merges the jump links into its grid. Routes are checked at
 * three levels: between maps by doors, between blocks by links, and between cells or pixels within
 * a map. A cell is 40 pixels wide with its centre at 40 * cell - 20, so cell (3, 3) is pixel (100,
 * 100).
 */
#include "game/scene/FindWayFlags.h"
#include "game/scene/FindWayUtil.h"
#include "game/scene/map/Map.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"
#include "support/Grids.h"
#include "support/Scenario.h"
#include "sys/Globals.h"

namespace game {
namespace {

using config::LinkType;
using config::MapConfig;
using engine::Vec2;
using testing::ElementsAre;
using testing::Optional;

/// Two block rectangles by two, with a wall at x = 10 that parts the bottom-left one unless walkers go round its top:
///
///     102 104
///     101 103
class TestMap : public support::Booted {
protected:
    static constexpr int kId = 9001;

    void SetUp() override {
        Booted::SetUp();
        // Column 10 is closed up to row 8, so the lowest way through it is cell (10, 9), pixel
        // (380, 340).
        const auto isOpen = [](GridPos cell) { return cell.x != 10 || cell.y > 8; };
        addContent(MapConfig::pathOf(kId), support::makeGrid(64, 36, isOpen, kId).serialize());
        tables().scene[kId] = {.id = kId, .type = SceneType::TOWER, .resid = 1119, .transfer_point = {{1001, 60, 100}}};
        tables().jumppos[kId] = {
            {.id = 1, .fx = 340, .fy = 100, .tx = 420, .ty = 100, .action = 4, .mid = {{360, 140}, {400, 140}}},
            {.id = 2, .fx = 2020, .fy = 1020, .tx = 20, .ty = 20, .action = 3, .model = 21}};
        map().createMap(scene());
    }

    static config::MapTables& tables() { return config::edit(config::MapData); }
    static MapCtl& map() { return *MapCtl::instance; }
    static FindWayUtil& ways() { return *FindWayUtil::instance; }
};

TEST_F(TestMap, ListenersSeeTheNewMapBeforeItCountsAsLoaded) {
    std::vector<std::tuple<int, int, bool>> seen;
    sys::Scope scope;
    // The listener notes the state during the event itself: the id is already the new one while
    // the loaded flag is still false.
    scope.listen(MapEvent::MAP_CHANGE, [&](int id) { seen.emplace_back(id, map().curId(), map().getInitMapCom()); });
    // Before a map is loaded no cell can be walked on.
    EXPECT_TRUE(map().isInNoWalkArea({5, 5}));

    map().loadMap(1001, {});
    map().loadMap(kId, {});
    EXPECT_THAT(seen, ElementsAre(std::tuple(1001, 1001, false), std::tuple(kId, kId, false)));
    EXPECT_TRUE(map().getInitMapCom());

    map().leaveMap();
    EXPECT_FALSE(map().getInitMapCom());
    // Leaving clears the loaded flag but keeps the current id, so questions about the map's type
    // still work.
    EXPECT_TRUE(map().inTower());
    EXPECT_FALSE(map().isMapType(SceneType::TOWER, 1001));
    EXPECT_EQ(map().getTransferPos({60, 100}), 1001);
    // A door is matched by its exact position; one pixel aside there is none.
    EXPECT_EQ(map().getTransferPos({61, 100}), 0);
}

TEST_F(TestMap, AMapThatCannotBeLoadedLeavesTheCurrentOneAsItIs) {
    map().loadMap(1001, {});
    // This map has a row in the table but no grid to load, while -7, below, has not even a row.
    tables().scene[9002] = {.id = 9002};
    EXPECT_THAT([] { map().loadMap(9002, {}); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr("Map9002")));
    EXPECT_THROW(map().loadMap(-7, {}), engine::Error);
    EXPECT_EQ(map().curId(), 1001);
    EXPECT_TRUE(map().getInitMapCom());
    EXPECT_FALSE(map().isPKMap(-7) || map().isPVPMap(-7) || map().getLimitLev(-7) != 0);
}

TEST_F(TestMap, JumpLinksAreMergedOnceAndWorkBothWays) {
    map().loadMap(kId, {});
    // The second load would double each link if the merge were repeated on the same grid.
    map().loadMap(kId, {});
    const MapConfig& grid = map().getMapConfig();
    // The key joins the two block ids, 101 and 104 giving 101104. That link is listed in the table
    // from (2020, 1020) to (20, 20), but its entry begins with the end in block 101.
    EXPECT_THAT(grid.findWayInfo.at(101101),
                ElementsAre(config::FindWayLink{LinkType::ThroughPoints, {420, 100}, {340, 100}}));
    EXPECT_THAT(grid.findWayInfo.at(101104), ElementsAre(config::FindWayLink{LinkType::Fly, {20, 20}, {2020, 1020}}));

    EXPECT_EQ(map().getJumpPosLInfo({1, 1}), (MapCtl::Jump{{2020, 1020}, LinkType::Fly}));
    // Cell (51, 26) is pixel (2020, 1020), the far end of the flight, so the jump is found from
    // either side.
    EXPECT_EQ(map().getJumpPosLInfo({51, 26}), (MapCtl::Jump{{20, 20}, LinkType::Fly}));
    EXPECT_EQ(map().getJumpPosLInfo({9, 3}), (MapCtl::Jump{{420, 100}, LinkType::ThroughPoints}));
    // Blocks 101 and 103 are joined by a walkable crossing, which must not be taken for a jump.
    EXPECT_FALSE(map().getJumpPosLInfo(GridPos::ofPixel(grid.findWayInfo.at(101103).front().first)));

    EXPECT_THAT(map().getMultiJumpList({420, 100}), ElementsAre(Vec2{360, 140}, Vec2{400, 140}));
    // The argument is the place jumped to, so the points between come in reverse order for the way
    // back.
    EXPECT_THAT(map().getMultiJumpList({340, 100}), ElementsAre(Vec2{400, 140}, Vec2{360, 140}));
    EXPECT_THAT(map().getJumpEffList(kId), ElementsAre(testing::Field(&config::JumpLink::id, 2)));
}

TEST_F(TestMap, RandomPlacesAreWalkable) {
    map().loadMap(kId, {});
    EXPECT_EQ(map().getRandomPixelPos({3, 3}, 0), (Vec2{100, 100}));
    EXPECT_FALSE(map().getRandomPos({10, 3}, 0));
    // All cells of column 10 near row 3 are wall, so a free place within one cell has x 9 or 11.
    // The draw is random and therefore repeated.
    for (int draw = 0; draw < 30; ++draw) EXPECT_EQ(std::abs(map().getRandomPos({10, 3}, 1).value().x - 10), 1);
}

TEST_F(TestMap, BlockRoutesTakeTheFewestHopsAndThenTheFirstListed) {
    map().loadMap(kId, {});
    // The order of neighbours decides ties, so it is made sure of first: 102 reaches 103 in two
    // hops through 104 or 101, and 104 is listed first.
    ASSERT_THAT(map().getMapConfig().blockInfo.at(102), ElementsAre(104, 101));
    EXPECT_THAT(ways().findWayToBlock(102, 103), Optional(ElementsAre(102, 104, 103)));
    EXPECT_THAT(ways().findWayToBlock(101, 104), Optional(ElementsAre(101, 104)));
    // Start and goal being equal is answered before the block is looked up, so even the unknown
    // 555 gives a route.
    EXPECT_THAT(ways().findWayToBlock(555, 555), Optional(ElementsAre(555)));
    EXPECT_FALSE(ways().findWayToBlock(555, 101));
    EXPECT_FALSE(ways().findWayToBlock(101, 555));
}

TEST_F(TestMap, MapRoutesFollowTheDoors) {
    // The door to 1001 is listed twice and must still give a single route through it.
    tables().scene[kId].transfer_point = {{404, 0, 0}, {1001, 0, 0}, {1007, 0, 0}, {1001, 0, 0}};
    map().loadMap(kId, {});
    EXPECT_THAT(ways().FindWayToScene(kId), Optional(ElementsAre(kId)));
    EXPECT_THAT(ways().FindWayToScene(1002), Optional(ElementsAre(kId, 1001, 1002)));
    EXPECT_THAT(ways().FindWayToScene(1007), Optional(ElementsAre(kId, 1007)));
    EXPECT_FALSE(ways().FindWayToScene(1119));
}

TEST_F(TestMap, TheSmallMapDrawsALineOrAJumpOrADetour) {
    map().loadMap(kId, {});
    // The start is moved to the centre of its cell, from (15, 15) to (20, 20), and (60, 40) is the
    // middle of the line.
    EXPECT_THAT(ways().findWayInSmallMap({15, 15}, {100, 60}), ElementsAre(Vec2{20, 20}, Vec2{60, 40}, Vec2{100, 60}));
    // The straight line meets the wall, which the jump from 340 to 420 crosses. The landing point
    // is there twice, as the end of the jump and as the start of the last stretch.
    EXPECT_THAT(ways().findWayInSmallMap({300, 100}, {460, 100}),
                ElementsAre(Vec2{300, 100}, Vec2{340, 100}, Vec2{420, 100}, Vec2{420, 100}, Vec2{460, 100}));
    // From this side the way goes on foot through the lowest gap above the wall.
    EXPECT_THAT(ways().findWayInSmallMap({1420, 100}, {300, 100}), testing::Contains(Vec2{380, 340}));
    // The goal, cell (10, 3), lies in the wall, so there is no way to draw.
    EXPECT_THAT(ways().findWayInSmallMap({300, 100}, {380, 100}), testing::IsEmpty());
}

TEST_F(TestMap, TheSettingsChooseTheFinderAndItsMode) {
    EXPECT_EQ(ways().startFindWay({1, 1}, {4, 4}, kId), (GridPath{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    // The settings are shared by the whole program, so a copy is kept here and put back at the
    // end.
    const Globals shipped = globals;
    findWayFlags.FindWayMod = 3;
    EXPECT_EQ(ways().startFindWay({1, 1}, {4, 4}, kId), (GridPath{{1, 1}, {4, 4}}));
    findWayFlags.FindWayTool = 1;
    findWayFlags.FindWayMod = 77;
    // Seven cells are six steps, three across and three up, so this finder takes no diagonals; the
    // default one above needs four cells.
    EXPECT_EQ(ways().startFindWay({1, 1}, {4, 4}, kId).value().size(), 7u);
    globals = shipped;
}

}  // namespace
}  // namespace game
