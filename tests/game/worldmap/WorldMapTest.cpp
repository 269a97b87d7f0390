/*
 * Plays the world map window the way a player does, with taps and drags on screen, and also
 * through direct calls and fired events, then checks the route dots, the target, the notices and
 * the map shown. The fixture logs notices and counts target changes, while its helpers turn map
 * cells into finger positions. A route travels as MAP_FIND_WAY_PATH and is ended by
 * MAP_CLEAN_WAY_PATH, and the controller keeps the last one so that a window opened later can
 * still draw it. Tests that edit the map configuration do so before the step that reads it, and
 * those that use the picture first wait until it is loaded.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_154.h"
#include "engine/scene/Node.h"
#include "engine/ui/ListView.h"
#include "game/base/NoticeEvent.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/FindWayUtil.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"
#include "game/worldmap/WorldMapCtrl.h"
#include "game/worldmap/WorldMapEvent.h"
#include "game/worldmap/WorldMapSmallMapPanel.h"
#include "game/worldmap/WorldMapTexts.h"
#include "game/worldmap/WorldMapView.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "sys/Scope.h"

namespace game {
namespace {

using engine::Vec2;

// Notices of both kinds go into one list in the order they come. A test that compares the whole
// list therefore also proves that nothing else was said.
class WorldMap : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE,
                     [this](const AtomNotice& notice) { notices.push_back(notice.atom); });
        scope.listen(WorldMapEvent::CHANGE_TARGET, [this] { ++targetChanges; });
    }

    // Looked up anew on each call, so it stays right after the window has been closed and opened
    // again. The result is dereferenced, so call it only while the window is open.
    WorldMapView& window() { return *WorldMapCtrl::instance->shown<WorldMapView>(); }
    WorldMapSmallMapPanel& smallMap() { return window().getSmallMapPanel(); }
    // Returns once the picture has loaded, because the scale and the positions used afterwards
    // belong to it. A failed ASSERT leaves only this helper, and the calling test runs on.
    void open() {
        tap("MainUI/mapButton");
        ASSERT_TRUE(isOpen("WorldMapPanel"));
        runUntil([this] { return smallMap().isLoaded(); });
    }
    /// Where a point of the map shown lies on the screen.
    Vec2 onScreen(Vec2 scenePos) {
        // Two steps: the scale, separate for x and y, turns scene units into units of the picture,
        // and the picture's own transform turns those into screen units. With a scale of 0.1,
        // scene point (2420, 4980) would be (242, 498) on the picture.
        const Vec2 scale = smallMap().getScale();
        const engine::Node& picture = find("WorldMapPanel/smallMap");
        return picture.getNodeToScreen() * Vec2{scenePos.x * scale.x, scenePos.y * scale.y};
    }
    // An icon's position is already given in the picture's units, so no scale is applied here,
    // unlike in onScreen. The map needs a small map row with an icon position.
    void tapIcon(int mapId) {
        const config::Point& at = *config::MapData.smallMap.at(mapId).icon_pos;
        support::tapAt(find("WorldMapPanel/smallMap").getNodeToScreen() * Vec2(at.x, at.y));
        settle();
    }
    void tapMap(Vec2 scenePos) {
        support::tapAt(onScreen(scenePos));
        settle();
    }
    /// The centre of a cell at least `cells` from the role's, walkable or not, found ring by ring.
    static Vec2 cellNearRole(bool walkable, int cells = 3) {
        // Looks along the two rows that lie `ring` above and below the role, so a result is at
        // least `cells` rows away. With 3 it tries (-3,-3), (-3,3), (-2,-3) and so on, then ring
        // 4, up to ring 22. The columns between those rows are not searched.
        const config::GridPos role = MainRole::instance->getGridPos();
        for (int ring = cells; ring < cells + 20; ++ring) {
            for (int dx = -ring; dx <= ring; ++dx) {
                for (const int dy : {-ring, ring}) {
                    const config::GridPos cell{role.x + dx, role.y + dy};
                    // The area test says "no walk", the parameter says "walkable", so the two must
                    // differ for a match: a free cell gives false against true, a blocked one true
                    // against false.
                    if (MapCtl::instance->isInNoWalkArea(cell) != walkable) return cell.center();
                }
            }
        }
        // Throwing ends the test here, where a made-up point would let it go on with a cell of the
        // wrong kind.
        throw std::runtime_error("no such cell near the role");
    }

    std::vector<std::string> notices;
    int targetChanges = 0;
    // Declared after the list and the counter that its listeners write to, so it is destroyed
    // before them.
    sys::Scope scope;
};

TEST_F(WorldMap, OpensOnlyOnAMapThatHasASmallMap) {
    config::edit(config::MapData).smallMap.erase(kStartMap);
    tap("MainUI/mapButton");
    EXPECT_FALSE(isOpen("WorldMapPanel"));
    // Comparing the whole list shows that the refusal is told exactly once.
    EXPECT_EQ(notices, std::vector<std::string>{config::lang[WorldMapTexts::kNoSmallMap]});
}

TEST_F(WorldMap, ARouteReportedWhileClosedIsDrawnOnItsLegsEveryThirdPoint) {
    // Far enough from the role that none of its points counts as passed.
    const Vec2 start = cellNearRole(true, 3);
    const Vec2 exit = cellNearRole(true, 8);
    const Vec2 entry = cellNearRole(true, 10);
    const Vec2 target = cellNearRole(true, 14);
    // Fired before the window exists, so the dots checked below can only come from what was kept
    // of this event.
    sys::fire(MapEvent::MAP_FIND_WAY_PATH, std::vector<Vec2>{start, exit, entry, target});
    open();

    // The four points form two legs, start to exit and entry to target. Nothing is expected
    // between exit and entry, so the expected path is the two searches joined end to end.
    PixelPath legs = FindWayUtil::instance->findWayInSmallMap(start, exit);
    const PixelPath second = FindWayUtil::instance->findWayInSmallMap(entry, target);
    legs.insert(legs.end(), second.begin(), second.end());
    EXPECT_EQ(window().getFindWayPath(), legs);
    const Vec2 scale = smallMap().getScale();
    std::vector<Vec2> dots;
    // `point` counts from 1, so the dots stand at indexes 2, 5, 8 and so on. A path of 10 points
    // gives three dots, and its last point gets none.
    for (size_t point = 3; point <= legs.size(); point += 3) {
        dots.push_back({legs[point - 1].x * scale.x, legs[point - 1].y * scale.y});
    }
    // A path of one or two points has no dot, and the comparison below would then hold between two
    // empty lists.
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(smallMap().getDotPositions(), dots);
    shot("route");

    // Ending the route must clear both the dots on the picture and the kept data, or the next
    // opening would draw it again.
    sys::fire(MapEvent::MAP_CLEAN_WAY_PATH);
    EXPECT_TRUE(smallMap().getDotPositions().empty());
    EXPECT_FALSE(WorldMapCtrl::instance->getLastData());
}

TEST_F(WorldMap, AWalkingRoleTakesUpItsDotsOneATickAsItPassesThem) {
    open();
    tapMap(cellNearRole(true, 12));
    ASSERT_TRUE(OperateCtl::instance->isFindingWay());
    // The walk can be under way before its dots are drawn, so the count is taken only once there
    // are some.
    runUntil([this] { return !smallMap().getDotPositions().empty(); });
    size_t dots = smallMap().getDotPositions().size();
    const size_t drawn = dots;
    // 200 ticks of 3/45 second cover about 13.3 seconds, and the loop ends sooner when the last
    // dot is gone.
    for (int tick = 0; tick < 200 && dots > 0; ++tick) {
        advance(3.0 / 45);
        const size_t now = smallMap().getDotPositions().size();
        // The counts are cast to signed because a difference of unsigned sizes would wrap round if
        // the number of dots ever grew.
        ASSERT_LE(static_cast<int>(dots) - static_cast<int>(now), 1) << "at most one dot a tick";
        dots = now;
    }
    EXPECT_LT(dots, drawn);
}

TEST_F(WorldMap, AReopeningMidWalkDrawsOnlyTheRouteAheadOfTheRole) {
    open();
    tapMap(cellNearRole(true, 14));
    runUntil([this] { return !window().getFindWayPath().empty(); });
    // Copied before the window closes, since the path belongs to the window.
    const Vec2 start = window().getFindWayPath().front();
    tap("WorldMapPanel/Button_1");
    advance(1.5);
    // More than the 97 allowed below, so a reopened window that still drew the route from its old
    // start would not pass.
    ASSERT_GT(MainRole::instance->getPixelPos().distance(start), 120) << "the role has walked on";
    ASSERT_TRUE(OperateCtl::instance->isFindingWay());

    open();
    ASSERT_FALSE(window().getFindWayPath().empty());
    // The point that the role stands at, or the one after it once the role has been checked there.
    constexpr float kNextCellAtMost = 40 + 57;
    EXPECT_LE(MainRole::instance->getPixelPos().distance(window().getFindWayPath().front()), kNextCellAtMost);
}

TEST_F(WorldMap, ATapWalksThereOnceAndANoWalkCellIsRefusedOnce) {
    open();
    const Vec2 blocked = cellNearRole(false);
    tapMap(blocked);
    // The tap adds one notice and starts no walk.
    EXPECT_EQ(notices, std::vector<std::string>{config::lang[SceneTexts::kCannotWalkThere]});
    EXPECT_FALSE(OperateCtl::instance->isFindingWay());
    // A marker or a row on that cell: refused once, then dropped without a word.
    WorldMapCtrl::instance->findWay(WorldMapCtrl::Target::Monster, 10106, blocked);
    WorldMapCtrl::instance->findWay(WorldMapCtrl::Target::Monster, 10106, blocked);
    // Two in all: one from the tap and one from the first findWay call. The second call for the
    // same target adds none.
    EXPECT_EQ(notices.size(), 2u);

    // This name hides the helper open() for the rest of the test.
    const Vec2 open = cellNearRole(true, 4);
    tapMap(open);
    EXPECT_TRUE(OperateCtl::instance->isFindingWay());
    // A bare point on the map has no id of its own, so the target id stays 0 although a walk is
    // on.
    EXPECT_EQ(WorldMapCtrl::instance->getTargetId(), 0);
    EXPECT_TRUE(isShown("WorldMapPanel/shoesIcon/Button_1"));
    // Taken after the tap, so that only the NPC requests count in the comparison below.
    const int changes = targetChanges;
    WorldMapCtrl::instance->findWay(WorldMapCtrl::Target::Npc, 5101, {2420, 4980});
    WorldMapCtrl::instance->findWay(WorldMapCtrl::Target::Npc, 5101, {2420, 4980});
    EXPECT_EQ(targetChanges, changes + 1) << "only the first request for the NPC starts a walk";
}

TEST_F(WorldMap, ATappedPointKeepsItsFlyShoesThroughAReopeningUntilItIsReached) {
    open();
    tapMap(cellNearRole(true, 12));
    ASSERT_TRUE(isShown("WorldMapPanel/shoesIcon/Button_1"));
    const Vec2 marked = find("WorldMapPanel/shoesIcon").getPosition();
    tap("WorldMapPanel/Button_1");
    open();
    EXPECT_TRUE(isShown("WorldMapPanel/shoesIcon/Button_1"));
    EXPECT_EQ(find("WorldMapPanel/shoesIcon").getPosition(), marked);

    // Stands for the end of the walk. The reopening that follows must not bring the mark back.
    sys::fire(MapEvent::MAP_CLEAN_WAY_PATH);
    tap("WorldMapPanel/Button_1");
    open();
    EXPECT_FALSE(isShown("WorldMapPanel/shoesIcon/Button_1")) << "the walk there has ended";
}

TEST_F(WorldMap, AMarkersFlyShoesShowOnItsTapAndGoWithTheRouteWhileARowsStay) {
    open();
    // A marker that the panel shows.
    const Vec2 corner = find("WorldMapPanel/mapNode").getNodeToScreen() * Vec2{};
    const engine::Size size = WorldMapSmallMapPanel::kPanelSize;
    engine::Node* button = nullptr;
    // Runs through all children without stopping, so the last marker that fits is the one used.
    // Children without a Button_1 are passed over.
    for (const auto& child : find("WorldMapPanel/smallMap").getChildren()) {
        engine::Node* inside = child->findChild("Button_1");
        if (!inside) continue;
        // The button's centre measured from the corner of the panel. It must lie more than 20
        // inside each edge, or the tap could land outside the visible part of the map.
        const Vec2 at = inside->getNodeToScreen() * inside->getContentSize().center() - corner;
        if (at.x > 20 && at.y > 20 && at.x < size.width - 20 && at.y < size.height - 20) button = inside;
    }
    ASSERT_NE(button, nullptr);
    // Reached through the marker's own layout, because the window has a node called shoesIcon too.
    engine::Node& markerShoes = *LayoutOwner::ownerOf(*button->getParent()).getNodeByName("shoesIcon");
    tap(*button);
    EXPECT_TRUE(markerShoes.isVisible());
    EXPECT_TRUE(WorldMapCtrl::instance->getTargetId());
    // Unfolding the first header puts a row at index 1, whose button is then compared with the
    // marker's when the route ends.
    tap("WorldMapPanel/searchBtn");
    tap("WorldMapPanel/searchList/0/tabN");
    ASSERT_TRUE(isShown("WorldMapPanel/searchList/1/shoes"));

    sys::fire(MapEvent::MAP_CLEAN_WAY_PATH);
    EXPECT_FALSE(markerShoes.isVisible());
    EXPECT_TRUE(isShown("WorldMapPanel/searchList/1/shoes")) << "a row's button has no target to lose";
}

TEST_F(WorldMap, FlyShoesClearTheRouteAndTargetEvenWhenRefused) {
    // Forbids flying to map 1002 before the window opens, which makes the flight below the refused
    // case.
    config::edit(config::MapData).scene[1002].fly = 0;
    setAttr("tequan", 1);
    open();
    // A route and a target are both set up first, otherwise finding them empty at the end would
    // prove nothing.
    sys::fire(MapEvent::MAP_FIND_WAY_PATH, std::vector<Vec2>{cellNearRole(true, 3), cellNearRole(true, 9)});
    WorldMapCtrl::instance->findWay(WorldMapCtrl::Target::Npc, 5101, {2420, 4980});
    ASSERT_TRUE(WorldMapCtrl::instance->getTargetId());
    window().changeMapStatus();
    window().changeMap(1002);
    runUntil([this] { return smallMap().isLoaded(); });
    ASSERT_EQ(window().getCurSceneId(), 1002);
    WorldMapCtrl::instance->flyToTarget({1740, 7740});
    // Only the latest notice is compared, as earlier steps may have left others.
    EXPECT_EQ(notices.back(), "notice_fly_tar_ilg");
    EXPECT_FALSE(WorldMapCtrl::instance->getTargetId());
    EXPECT_FALSE(WorldMapCtrl::instance->getLastData());
    EXPECT_TRUE(window().getFindWayPath().empty());
}

TEST_F(WorldMap, TheWorldModeRefusesMapsAboveTheLevelAndMapsThatAreNoFieldMaps) {
    config::edit(config::MapData).scene[1007].type = config::SceneType::DUNGEON;
    open();
    tap("WorldMapPanel/Button_2");
    ASSERT_EQ(window().getMode(), WorldMapView::WorldMap);
    EXPECT_FALSE(isShown("WorldMapPanel/searchBtn"));
    shot("world");

    // At the starting level the refusal comes before any change: the current scene is still the
    // start map.
    tapIcon(1007);
    EXPECT_EQ(notices.back(), "notice_lev_less");
    EXPECT_EQ(window().getCurSceneId(), kStartMap);

    setAttr("role_lev", 90);
    // Now the level suffices and the map's type is what refuses. The mode stays, but the current
    // scene has already moved to 1007.
    tapIcon(1007);
    EXPECT_EQ(notices.back(), config::lang[WorldMapTexts::kNotAFieldMap]);
    EXPECT_EQ(window().getMode(), WorldMapView::WorldMap);
    EXPECT_EQ(window().getCurSceneId(), 1007) << "shown all the same, in the hidden layer";

    tapIcon(1002);
    EXPECT_EQ(window().getMode(), WorldMapView::SmallMap);
    EXPECT_EQ(window().getCurSceneId(), 1002);
}

TEST_F(WorldMap, ADragThatStartsOnAnIconPansTheWorldAndEntersNoMap) {
    // High enough that the level cannot be the reason why no map is entered.
    setAttr("role_lev", 90);
    open();
    tap("WorldMapPanel/Button_2");
    const engine::Node& picture = find("WorldMapPanel/smallMap");
    const config::Point& at = *config::MapData.smallMap.at(1002).icon_pos;
    const Vec2 icon = picture.getNodeToScreen() * Vec2(at.x, at.y);
    const Vec2 before = picture.getPosition();
    support::drag(icon, icon + Vec2(-30, -20));
    settle();
    EXPECT_NE(picture.getPosition(), before);
    EXPECT_EQ(window().getMode(), WorldMapView::WorldMap) << "the icon moved along under the finger";

    // Worked out again from the picture's transform, because the drag moved the picture and `icon`
    // is now out of date.
    support::tapAt(picture.getNodeToScreen() * Vec2(at.x, at.y));
    settle();
    EXPECT_EQ(window().getCurSceneId(), 1002) << "a tap still enters";
}

TEST_F(WorldMap, TheSearchListUnfoldsOneHeaderAndAfterAMapChangeItsHeaderNeedsTwoTaps) {
    open();
    tap("WorldMapPanel/searchBtn");
    ASSERT_TRUE(isShown("WorldMapPanel/searchList"));
    const auto& list = find<engine::ListView>("WorldMapPanel/searchList");
    // Two headers and no rows while both are folded.
    EXPECT_EQ(list.getItemCount(), 2);
    tap("WorldMapPanel/searchList/0/tabN");
    const size_t npcs = config::MapData.smallMap.at(kStartMap).npc.size();
    // Unfolding adds one row for each NPC of the map between the headers, so 5 NPCs would give 7
    // items.
    EXPECT_EQ(list.getItemCount(), 2 + static_cast<int>(npcs));
    EXPECT_TRUE(isShown("WorldMapPanel/searchList/0/tabS"));
    EXPECT_THAT(textOf("WorldMapPanel/searchList/1/name2"), testing::Not(testing::IsEmpty()));
    shot("search");
    tap("WorldMapPanel/searchList/1/btn");
    EXPECT_TRUE(OperateCtl::instance->isFindingWay());
    // The unfolded header shows tabS in place of tabN, so folding it again means tapping the other
    // node.
    tap("WorldMapPanel/searchList/0/tabS");
    EXPECT_EQ(list.getItemCount(), 2);

    tap("WorldMapPanel/searchList/0/tabN");
    changeScene(1002);
    ASSERT_EQ(find<engine::ListView>("WorldMapPanel/searchList").getItemCount(), 2) << "collapsed for the new map";
    // The first tap after the map change leaves the list folded at two items, and the second one
    // unfolds it with the new map's NPCs.
    tap("WorldMapPanel/searchList/0/tabN");
    EXPECT_EQ(find<engine::ListView>("WorldMapPanel/searchList").getItemCount(), 2);
    tap("WorldMapPanel/searchList/0/tabN");
    EXPECT_EQ(find<engine::ListView>("WorldMapPanel/searchList").getItemCount(),
              2 + static_cast<int>(config::MapData.smallMap.at(1002).npc.size()));
}

TEST_F(WorldMap, TheGuildButtonNeedsAGuildAndThenClosesTheWindow) {
    open();
    tap("WorldMapPanel/guildBtn");
    EXPECT_EQ(notices, std::vector<std::string>{"notice_no_guild"});
    EXPECT_TRUE(isOpen("WorldMapPanel"));
    // Without a guild nothing is sent and the window stays open. With one, the same tap sends the
    // request and closes it.
    EXPECT_FALSE(hasSent<proto::P15443>());

    setAttr("guild_id", Int64{3, 4});
    tap("WorldMapPanel/guildBtn");
    EXPECT_TRUE(hasSent<proto::P15443>());
    EXPECT_FALSE(isOpen("WorldMapPanel"));
}

TEST_F(WorldMap, APassengersTapOnTheSmallMapOffersToGetOff) {
    open();
    // Set after the opening, so it is the tap that has to notice it.
    setAttr("ride_double_status", 2);
    tapMap(cellNearRole(true, 4));
    EXPECT_FALSE(OperateCtl::instance->isFindingWay());
    ASSERT_TRUE(isOpen("PopMsgUI"));
    tap("PopMsgUI/sureBtn");
    EXPECT_TRUE(hasSent<proto::P12055>());
}

TEST_F(WorldMap, AMapChangeClosesTheWindowUnlessTheNewMapHasASmallMap) {
    open();
    changeScene(1002);
    EXPECT_TRUE(isOpen("WorldMapPanel"));
    EXPECT_EQ(window().getCurSceneId(), 1002);
    // Erased while map 1002 is shown, so the change back meets a field map that has lost its small
    // map.
    config::edit(config::MapData).smallMap.erase(kStartMap);
    changeScene(kStartMap);
    EXPECT_FALSE(isOpen("WorldMapPanel")) << "a field map without a small map";
}

}  // namespace
}  // namespace game
