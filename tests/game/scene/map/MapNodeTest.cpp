/*
 * Moves the camera over a map and checks which tiles, pictures and objects the map node then
 * holds. A test calls load(), which makes the map and loads a scene, moves on with
 * node().update(), and reads the ground layer's table back through window(), tile() and usersOf().
 * The window is the tile under the screen's centre with three columns to either side and two rows
 * above and below, cut to the scene's area. Sheets arrive during settle(), so leaving it out keeps
 * requests open across a move.
 */
#include "engine/sheet/Sheet.h"
#include "game/conceal/ConcealEvent.h"
#include "game/scene/map/Map.h"
#include "game/scene/map/MapCtl.h"
#include "support/Scenario.h"
#include "sys/Globals.h"
#include "sys/PathDefine.h"

namespace game {
namespace {

using engine::Vec2;
using Status = MapTile::Status;
using testing::ElementsAre;
using testing::StartsWith;

class MapNode : public support::Booted {
protected:
    /// The screen's centre is in the middle of tile (12, 14), with solid ground all around.
    static constexpr Vec2 kInland{12.5 * 256 - 640, 14.5 * 256 - 360};

    Map& node() { return MapCtl::instance->createMap(scene()); }
    const TileLayer::Tiles& ground() { return node().getGroundLayer().getTiles(); }
    MapTile& tile(int col, int row) { return *ground().at({col, row}); }

    std::vector<std::string> load(int mapId, Vec2 camPoint) {
        node();
        std::vector<std::string> paths;
        for (const LoadEntry& entry : MapCtl::instance->loadMap(mapId, camPoint)) paths.push_back(entry.path);
        return paths;
    }

    std::pair<TilePos, TilePos> window() { return {ground().begin()->first, ground().rbegin()->first}; }

    // Takes the column first like tile(), while the path wants the row first.
    static int usersOf(int col, int row) {
        return sys::CSpriteManager::instance->getRefCount(sys::PathDefine::getMapTilePath(1001, row, col));
    }
};

TEST_F(MapNode, CrossingATileSwapsOneColumnAndReusesItsSprites) {
    load(1001, kInland);
    settle();
    EXPECT_EQ(window(), std::pair(TilePos{9, 12}, TilePos{15, 16}));
    const MapTile* oldest = &tile(9, 12);

    // The centre starts at x 2560 + 640 = 3200. Adding 127 gives 3327, still column 12; adding 128
    // gives 3328 = 13 * 256, where column 13 begins. The update with true crosses that line too,
    // yet the window has to stay.
    node().update(kInland + Vec2{127, 0}, false);
    node().update(kInland + Vec2{128, 0}, true);
    EXPECT_EQ(window().first.col, 9);

    node().update(kInland + Vec2{128, 0}, false);
    EXPECT_EQ(window(), std::pair(TilePos{10, 12}, TilePos{16, 16}));
    // Column 9 left the window and its tile objects now serve column 16, so the same address turns
    // up under a new position.
    EXPECT_EQ(&tile(16, 12), oldest);
    EXPECT_EQ(tile(15, 14).getStatus(), Status::Shown);
    EXPECT_EQ(std::pair(usersOf(9, 14), usersOf(16, 14)), std::pair(0, 1));
    EXPECT_EQ(node().getGroundLayer().getChildrenCount(), 35u);

    MapCtl::instance->leaveMap();
    EXPECT_EQ(usersOf(12, 14), 0);
}

TEST_F(MapNode, AFreshLoadCountsAsTheLastMoveOfTheWindow) {
    load(1001, kInland);
    node().update(kInland + Vec2{256, 0}, false);
    load(1001, kInland);
    // Back where the window was before the load, but not where the load left it.
    node().update(kInland + Vec2{256, 0}, false);
    EXPECT_EQ(window(), std::pair(TilePos{10, 12}, TilePos{16, 16}));
}

TEST_F(MapNode, TheWindowStaysWithinTheScenesAreaAndVoidTilesLoadNothing) {
    load(1001, {});
    EXPECT_EQ(window(), std::pair(TilePos{0, 0}, TilePos{5, 3}));
    EXPECT_FALSE(tile(0, 0).isVisible());
    EXPECT_EQ(usersOf(0, 0), 0);

    // The area spans x 2600 to 3840 and y 3400 to 3840. Both far edges are 15 * 256, so tile 15 is
    // just outside; 2600 / 256 and 3400 / 256 give the first tiles, 10 and 13.
    config::edit(config::MapData).scene[1001].area = config::Area{2600, 3400, 1240, 440};
    load(1001, kInland);
    EXPECT_EQ(window(), std::pair(TilePos{10, 13}, TilePos{14, 14}));
    node().update({-1e20, NAN}, false);
    EXPECT_TRUE(ground().empty());
}

TEST_F(MapNode, ASlowTileShowsItsPieceOfTheSmallMap) {
    addContent(sys::PathDefine::getMapTilePath(1001, 14, 12), "never arrives");
    load(1001, kInland);
    settle();
    EXPECT_EQ(takeMissing().size(), 1u);
    EXPECT_EQ(tile(12, 14).getStatus(), Status::Loading);
    // The piece is an eighth of the tile's size: x is 12 * 32 = 384, and y is 810 - 15 * 32 = 330,
    // which falls as the row rises.
    EXPECT_EQ(tile(12, 14).getSpriteFrame().source, (engine::Rect{{12 * 32, 810 - 15 * 32}, {32, 32}}));
    for (const int col : {12, 13})
        EXPECT_EQ(tile(col, 14).getBoundingBox(), (engine::Rect{{col * 256, 14 * 256}, {256, 256}}));
}

TEST_F(MapNode, ATileThatHasMovedOnIgnoresTheSheetItAskedForBefore) {
    load(1001, kInland);
    node().update(kInland + Vec2{256, 0}, false);
    // Nothing has settled since the load, so tile objects still waiting for inland sheets are
    // reused at the origin, where tile (0, 0) has no picture of its own.
    node().update({}, false);
    settle();
    EXPECT_TRUE(tile(0, 0).getSpriteFrame().empty());

    node().update(kInland, false);
    node().update(kInland + Vec2{512, 0}, false);
    settle();
    const auto* own =
        sys::CSpriteManager::instance->getSpriteFrame(tile(17, 14).getUrl(), engine::Sheet::kDefaultFrame);
    ASSERT_TRUE(own);
    EXPECT_EQ(tile(17, 14).getSpriteFrame().texture, own->texture);
}

TEST_F(MapNode, TheLoadingScreenWaitsForTheGroundOnlyWithoutASmallMap) {
    const auto bottom = StartsWith("res/maps/bottom/1001/");
    const auto isGround = StartsWith("res/maps/1119/pic");
    EXPECT_THAT(load(1001, kInland),
                ElementsAre("res/maps/smallMap/1001.csprite", bottom, bottom, bottom, bottom, bottom, bottom));
    EXPECT_THAT(load(1120, {320, 340}), testing::AllOf(testing::Contains(bottom), testing::Contains(isGround)));

    globals.IS_EXAMINE = true;
    EXPECT_THAT(load(1001, kInland), testing::IsEmpty());
    EXPECT_THAT(load(1120, {320, 340}), testing::Each(isGround));
    globals.IS_EXAMINE = false;
}

TEST_F(MapNode, TheBackdropScrollsSlowlyAndAlwaysCoversTheScreen) {
    load(1002, {});
    const TileLayer& backdrop = node().getBottomLayer();
    // Camera, backdrop offset, first and last column. The columns fit tiles 512 wide: from 384 a
    // screen of 1280 ends at 1664, in column 3; from 768 it ends at 2048, exactly where column 4
    // would begin. The third camera is out of range and its offset is held at 768 and 0.
    const std::tuple<Vec2, Vec2, int, int> cases[] = {
        {{0, 0}, {0, 0}, 0, 2}, {{5200, 4400}, {384, 152}, 0, 3}, {{99000, -50}, {768, 0}, 1, 3}};
    for (const auto& [camera, offset, firstCol, lastCol] : cases) {
        node().update(camera, false);
        EXPECT_EQ(camera - backdrop.getPosition(), offset);
        EXPECT_EQ(backdrop.getTiles().begin()->first, (TilePos{firstCol, 0}));
        EXPECT_EQ(backdrop.getTiles().rbegin()->first, (TilePos{lastCol, 1}));
    }
}

TEST_F(MapNode, MiddleObjectsDriftByTheirDepthAndLiveOnlyNearTheScreen) {
    config::edit(config::MapMiddleData).objs[1001] = {{.id = 1, .eid = 21, .x = 100, .y = 100, .far = 0, .scale = 100},
                                                      {.id = 2, .eid = 21, .x = 40, .y = 60, .far = 500, .scale = 100}};
    const auto positions = [&] {
        std::vector<Vec2> backToFront;
        for (const auto& child : node().getMiddleLayer().getChildren()) backToFront.push_back(child->getPosition());
        return backToFront;
    };
    load(1001, {});
    EXPECT_THAT(positions(), ElementsAre(Vec2{340, 210}, Vec2{100, 100}));
    // An object with far 500 follows half the camera's step: 340 + 500 * 0.5 = 590. The one with
    // far 0 stays at x 100, left of a screen that now starts at 500, and is dropped.
    node().update({500, 0}, false);
    sys::fire(ConcealEvent::SCENE_EFF, false);
    EXPECT_THAT(positions(), ElementsAre(Vec2{590, 210}));
    MapCtl::instance->leaveMap();
    EXPECT_THAT(positions(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
