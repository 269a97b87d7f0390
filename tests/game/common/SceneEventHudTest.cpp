/*
 * Checks how the main screen is refitted as the player moves between an event's map, field maps
 * and a boss map. The fixture builds the hud with callbacks that count entering and leaving, and
 * goTo() changes the map and lets the screen settle before anything is read. The tests then
 * compare those counts with the visible panels, since the leave callback and the return of the
 * panels follow different rules. The last test covers the question asked before the player leaves.
 */
#include <memory>

#include "data/cfg/MapData.h"
#include "data/proto/proto_130.h"
#include "game/common/CommonTexts.h"
#include "game/common/LeaveScene.h"
#include "game/common/SceneEventHud.h"
#include "game/operate/OperateCtl.h"
#include "support/InGame.h"
#include "sys/Scope.h"

namespace game {
namespace {

constexpr int kFieldMap = 1001;
/// A field map of the shipped table, taken for an event's own map by its id.
constexpr int kEventMap = 1002;
constexpr int kBossMap = 1104;

class SceneEventHudTest : public support::InGame {
protected:
    // The hud was built on the scope, so it goes first, then the scope, and the game beneath them
    // last.
    void TearDown() override {
        _hud.reset();
        _scope.end();
        InGame::TearDown();
    }

    // Replaces any enter and leave callbacks in the parts with the counters. They capture the
    // fixture, so the hud must not outlive it.
    void makeHud(SceneEventHudParts parts) {
        parts.enter = [this] { ++_entered; };
        parts.leave = [this] { ++_left; };
        // Assigning builds the new hud before the old one is destroyed. A test that needs a second
        // hud has to reset the first, or both would exist on the scope for a moment.
        _hud = std::make_unique<SceneEventHud>(_scope, std::move(parts));
    }
    static SceneEventHudParts eventParts() {
        return {.isOwnMap = SceneEventHud::ofMap(kEventMap),
                .hidden = {HudSlot::MapPanel, HudSlot::TaskPanel},
                .showsSkillBar = true};
    }
    void goTo(int mapId) {
        changeScene(mapId);
        settle();
    }

    sys::Scope _scope;
    std::unique_ptr<SceneEventHud> _hud;
    int _entered = 0;
    int _left = 0;
};

TEST_F(SceneEventHudTest, TheEventsMapHidesItsPartsAndAFieldMapBringsThemBack) {
    makeHud(eventParts());
    // Hanging is switched on first so that its stop on arrival can be seen.
    OperateCtl::instance->doHang();
    ASSERT_TRUE(OperateCtl::instance->isHang());

    goTo(kEventMap);
    EXPECT_EQ(_entered, 1);
    EXPECT_TRUE(_hud->isInside());
    EXPECT_FALSE(OperateCtl::instance->isHang()) << "the running action stops on arrival";
    EXPECT_FALSE(isShown("MapPanelNode"));
    EXPECT_FALSE(isShown("TaskPanelNode"));
    EXPECT_TRUE(isShown("SkillPanelNode"));
    EXPECT_FALSE(isShown("BasicPanelNode")) << "the function menu folds away for the skill bar";
    EXPECT_TRUE(isShown("RolePanelNode"));

    goTo(kBossMap);
    EXPECT_EQ(_left, 1) << "another kind of scene closes the event's views";
    EXPECT_FALSE(_hud->isInside());
    EXPECT_FALSE(isShown("TaskPanelNode")) << "but leaves the main screen to that scene";

    // The default way of leaving counts this arrival too, although the boss map had already called
    // leave.
    goTo(kFieldMap);
    EXPECT_EQ(_left, 2);
    EXPECT_FALSE(_hud->isInside());
    EXPECT_TRUE(isShown("MapPanelNode"));
    EXPECT_TRUE(isShown("TaskPanelNode"));
}

TEST_F(SceneEventHudTest, EachWayOfLeavingCallsLeaveWhereItSays) {
    struct Case {
        SceneEventLeaving leaving;
        int leftOnAFieldMapFirst;  // arriving on a field map without having been in the event's map
        int leftOnABossMapAfter;   // arriving on a boss map straight from the event's map
        int leftOnAFieldMapThen;   // and on a field map after that boss map
    };
    // Under EveryFieldMap the boss map calls leave once and the field map after it again, making
    // 2. Under FieldMapAfterOwn the boss map uses up the one call, so the count stays at 1.
    for (const Case& c :
         {Case{SceneEventLeaving::EveryFieldMap, 1, 1, 2}, Case{SceneEventLeaving::FieldMapAfterOwn, 0, 1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.leaving));
        SceneEventHudParts parts = eventParts();
        parts.leaving = c.leaving;
        _left = 0;
        makeHud(std::move(parts));
        // The boss map comes first, so that reaching the field map is a real change of scene
        // without a visit to the event's map.
        goTo(kBossMap);
        goTo(kFieldMap);
        EXPECT_EQ(_left, c.leftOnAFieldMapFirst);
        goTo(kEventMap);
        // Counting restarts inside the event's map, so the last two figures are running totals
        // from here.
        _left = 0;
        goTo(kBossMap);
        EXPECT_EQ(_left, c.leftOnABossMapAfter);
        EXPECT_FALSE(isShown("TaskPanelNode"));
        goTo(kFieldMap);
        EXPECT_EQ(_left, c.leftOnAFieldMapThen);
        EXPECT_TRUE(isShown("TaskPanelNode")) << "the field map gives the main screen back all the same";
        // Clears the hud and its scope for the next pass, which builds a new hud on the same
        // scope.
        _hud.reset();
        _scope.end();
    }
}

TEST_F(SceneEventHudTest, AMapWithoutARowChangesNothing) {
    makeHud(eventParts());
    goTo(kEventMap);
    // The player still stands on the map whose row is taken away. Refitting must then neither
    // enter again nor leave.
    config::edit(config::MapData).scene.erase(kEventMap);
    _hud->refit();
    EXPECT_EQ(_entered, 1);
    EXPECT_EQ(_left, 0);
    EXPECT_TRUE(_hud->isInside());
}

TEST_F(SceneEventHudTest, LeavingAsksFirstAndSendsOnlyOnConfirm) {
    askToLeaveActivityScene(CommonTexts::kLeaveDungeon);
    settle();
    EXPECT_FALSE(hasSent<proto::P13014>());
    tap("cancelBtn");
    settle();
    EXPECT_FALSE(hasSent<proto::P13014>()) << "the other button only closes the box";
    // Cancelling closed the first box, so the question has to be asked again before it can be
    // confirmed.
    askToLeaveActivityScene(CommonTexts::kLeaveDungeon);
    settle();
    tap("sureBtn");
    EXPECT_TRUE(hasSent<proto::P13014>());
}

}  // namespace
}  // namespace game
