/*
 * Plays guide chains in a running client. A test writes steps into the guide table or uses the
 * table's own, starts them directly or through a trigger, then moves them on with taps, events or
 * time. What it checks must stay in agreement: the current step id, where 0 means that no step
 * runs, the hold on the tasks, and the arrow's parent, which is null once the arrow is gone.
 * Because the arrow glides between targets, several tests interrupt it on the way and then let
 * time pass to catch a late landing.
 */
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_135.h"
#include "game/TaskEvent.h"
#include "game/base/FuncOpenEvent.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/common/CommonCtrl.h"
#include "game/conceal/ConcealFlags.h"
#include "game/fuben/FBEvent.h"
#include "game/guide/CommonGuideTargets.h"
#include "game/guide/GuideScenario.h"
#include "game/guide/GuideTipsCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/rebirth/RebirthCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"

namespace {

using namespace game;
using support::Tutorial;
// Kinds that no feature registers yet, so that a step on them finds nothing.
constexpr GuideTarType STRENGTH_BTN{2};
constexpr GuideTarType AUTO_STEP_BTN{5};
constexpr GuideTarType BEAUTY_FUBEN_BTN{29};

constexpr int kDown = GuideArrowDir::DOWN;
constexpr int kLeft = GuideArrowDir::LEFT;

TEST_F(Tutorial, AClickChainPointsGlidesAndEndsOnTheRealButtons) {
    // The proto number is what the client reports when the step finishes. Step 2 has none, which
    // is why the whole chain sends just one such message.
    clickStep(1, JINZHUAN_MAIN_BTN, kDown, {2}).proto = 7;
    clickStep(2, REBIRTH_MAIN_BTN, kLeft).eff = 1;
    listUnder(GuideTriggerType::LEV_UP, 1, kLevel + 1);

    setAttr("role_lev", kLevel + 1);
    EXPECT_EQ(guide().curGuideId(), 1);
    EXPECT_TRUE(guide().isStopTask());
    // A resting arrow is a sibling of its target; the layer it hangs on is how these tests tell
    // resting from gliding.
    EXPECT_EQ(arrow().getParent(), privilegeButton().getParent());
    ASSERT_NE(touchFrame(), nullptr);
    // The frame is compared in screen coordinates because it and the button need not share a
    // parent.
    EXPECT_EQ(touchFrame()->getNodeToScreen().bounds({{}, touchFrame()->getContentSize()}),
              privilegeButton().getNodeToScreen().bounds({{}, privilegeButton().getContentSize()}));
    shot("arrowOnPrivilege");

    tapPrivilege();
    EXPECT_EQ(sent<proto::P12042>().id, 7u);
    EXPECT_EQ(guide().curGuideId(), 2);
    // On the way nothing can be tapped, and the arrow flies over the windows.
    EXPECT_EQ(arrow().getParent(), &sys::LayerManager::instance->getUILayer());
    EXPECT_EQ(touchFrame()->getContentSize(), engine::Size{});
    // Long enough for the glide to land, after which the arrow moves from the UI layer to the new
    // target's parent.
    advance(0.6);
    EXPECT_EQ(arrow().getParent(), rebirthButton().getParent());
    EXPECT_EQ(arrow().curGuideId(), 2);
    shot("arrowOnRebirth");

    tap(rebirthButton());
    EXPECT_EQ(guide().curGuideId(), 0);
    EXPECT_FALSE(guide().isStopTask());
    EXPECT_EQ(arrow().getParent(), nullptr);
    EXPECT_EQ(countSent<proto::P12042>(), 1);
}

}  // namespace

namespace {

// Unlocks the rebirth jump and both rebirth tabs from level 1, so that the container can be opened
// by a step or by the test itself.
struct TutorialWindow : Tutorial {
    static constexpr int kRebirthJump = 80;

    void SetUp() override {
        Tutorial::SetUp();
        auto& tables = config::edit(config::FunOpenData);
        tables.DATA6[kRebirthJump].type = config::UnlockType::Level;
        tables.DATA6[kRebirthJump].value = 1;
        for (const char* tab : {"RebirthRole", "RebirthBeauty"}) {
            tables.DATA4[tab].type = config::UnlockType::Level;
            tables.DATA4[tab].value = 1;
        }
    }

    static engine::Node* closeButton() { return CommonCtrl::instance->getCommonCloseBtn(); }
    void openContainer() {
        CommonCtrl::instance->openContainer("RebirthRole");
        // The common close button appears with the window, so its presence serves as the sign that
        // the container has been built.
        runUntil([] { return closeButton() != nullptr; });
    }
};

TEST_F(TutorialWindow, AnUnlockOpensAWindowSkipsTheMissingTargetAndPointsAtTheWayBack) {
    // No step is written here: the unlock starts step 20 of the guide table itself, which opens
    // the window.
    sys::fire(FuncOpenEvent::FUNC_OPEN, 1010);
    EXPECT_EQ(guide().curGuideId(), 20);
    EXPECT_TRUE(guide().isStopTask());
    // Stops as soon as the close button exists, before the page has reported itself, so that the
    // event below can be fired by hand at a known moment.
    runUntil([] { return closeButton() != nullptr; });
    EXPECT_EQ(guide().curGuideId(), 20) << "it waits for the page to report itself";

    // The page's own button has no owner here, so its step finishes at once and the next one points at the return.
    sys::fire(MainEvent::OPEN_VIEW, {.kind = 1, .id = kRebirthJump});
    EXPECT_EQ(guide().curGuideId(), 23);
    EXPECT_EQ(arrow().target(), closeButton());
    shot("arrowOnReturn");

    tap(*closeButton());
    EXPECT_EQ(guide().curGuideId(), 0);
    EXPECT_EQ(arrow().getParent(), nullptr);
    EXPECT_FALSE(CommonCtrl::instance->getCommonCloseBtn());
}

// The furnace's step must point at its collect button: a tap on the arrow also runs the button under it, and the
// rebirth button would take the role into the rebirth's dungeon behind the open window.
TEST_F(TutorialWindow, TheFurnacesStepPointsAtItsCollectButton) {
    sys::fire(FuncOpenEvent::FUNC_OPEN, 1010);
    // Here the page's own report ends step 20, instead of an event fired by the test. By then the
    // collect button exists, so step 21 finds its target and isn't skipped.
    runUntil([] { return guide().curGuideId() != 20; });
    ASSERT_EQ(guide().curGuideId(), 21);
    engine::Node* collect = RebirthCtrl::instance->getRoleViewNode("receiveButton");
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(arrow().target(), collect);
    shot("arrowOnCollect");
}

TEST_F(TutorialWindow, AWindowThatClosesDuringTheGlideEndsTheStepAndTheHold) {
    clickStep(1, JINZHUAN_MAIN_BTN, kDown, {2});
    clickStep(2, INTERFACE_CLOSE, kDown);
    listUnder(GuideTriggerType::ACT_FASHON, 1);
    guide().triggerGuide(GuideTriggerType::ACT_FASHON);
    openContainer();

    // Ends step 1 without a tap while the container is open, so the arrow sets off for the
    // container's close button.
    guide().oneGuideCom(1);
    ASSERT_EQ(guide().curGuideId(), 2);
    EXPECT_EQ(arrow().getParent(), &sys::LayerManager::instance->getUILayer());
    // Closing the container takes away the target in mid-glide. The step has to end here, because
    // its button can no longer be tapped and the tasks would stay held.
    CommonCtrl::instance->cleanView();
    settle();
    EXPECT_EQ(guide().curGuideId(), 0);
    EXPECT_FALSE(guide().isStopTask());
    // Runs past the time the glide would have landed, so an arrow that still arrived would be
    // caught.
    advance(1);
    EXPECT_EQ(arrow().getParent(), nullptr);
    tapPrivilege();
}

TEST_F(TutorialWindow, AChainThatEndsBehindAFullScreenWindowLetsTheTasksRunOnceItCloses) {
    clickStep(1, JINZHUAN_MAIN_BTN, kDown);
    listUnder(GuideTriggerType::ACT_FASHON, 1);
    guide().triggerGuide(GuideTriggerType::ACT_FASHON);
    openContainer();
    // The container sets the full-view flag, which holds the tasks on its own account after the
    // chain has ended.
    ASSERT_TRUE(concealFlags.FullViewOpen);

    guide().oneGuideCom(1);
    EXPECT_EQ(guide().curGuideId(), 0);
    EXPECT_TRUE(guide().isStopTask()) << "the window keeps the tasks still while it is open";
    CommonCtrl::instance->cleanView();
    settle();
    EXPECT_FALSE(guide().isStopTask());
}

TEST_F(Tutorial, NoTurnOfEventsLeavesAnArrowOrAHoldBehind) {
    clickStep(1, JINZHUAN_MAIN_BTN, kDown, {2});
    // This param makes a change of map end the step.
    clickStep(2, REBIRTH_MAIN_BTN, kLeft).param = GuideParam::MAP_CHANGE_CLOSE;
    listUnder(GuideTriggerType::ACT_FASHON, 1);
    guide().triggerGuide(GuideTriggerType::ACT_FASHON);
    tapPrivilege();
    ASSERT_EQ(guide().curGuideId(), 2);

    // The map changes while the arrow is still on its way.
    changeScene(1002);
    EXPECT_EQ(guide().curGuideId(), 0);
    EXPECT_FALSE(guide().isStopTask()) << "once the role has landed, its tasks can be run again";
    advance(1);
    EXPECT_EQ(arrow().getParent(), nullptr);
    tapPrivilege();
    tap(rebirthButton());
}

TEST_F(Tutorial, AStepThatIsListedWaitsForItsObjectAndItsLimits) {
    // A limit of kind 2 blocks from its level upwards. At kLevel + 3 step 1 is therefore blocked
    // and the next entry for that level, step 2, runs; at kLevel + 1 it is below the limit and may
    // start.
    clickStep(1, JINZHUAN_MAIN_BTN, kDown).limit = {{.kind = 2, .value = kLevel + 2}};
    clickStep(2, REBIRTH_MAIN_BTN, kLeft);
    listUnder(GuideTriggerType::LEV_UP, 1, kLevel + 3);
    listUnder(GuideTriggerType::LEV_UP, 2, kLevel + 3);
    listUnder(GuideTriggerType::LEV_UP, 1, kLevel + 1);

    setAttr("role_lev", kLevel + 3);
    EXPECT_EQ(guide().curGuideId(), 2) << "the first entry is held back by its level";
    // The level goes down here. The trigger looks for entries of exactly the new level and
    // replaces the running step 2.
    setAttr("role_lev", kLevel + 1);
    EXPECT_EQ(guide().curGuideId(), 1);
}

TEST_F(Tutorial, AFinishedStepTakesTheFirstAllowedNextAndStaysWhenNoneIs) {
    clickStep(1, JINZHUAN_MAIN_BTN, kDown, {2, 3});
    // Kind 1 blocks up to and including its level, so the role is still too low for step 2 and the
    // chain takes 3, the second id in the list.
    clickStep(2, REBIRTH_MAIN_BTN, kLeft).limit = {{.kind = 1, .value = 100}};
    clickStep(3, REBIRTH_MAIN_BTN, kLeft);
    guide().startGuide(1);
    tapPrivilege();
    EXPECT_EQ(guide().curGuideId(), 3);

    // Now neither follower is allowed. Step 1 then stays current with its arrow and hold, instead
    // of ending the chain.
    config::edit(config::GuideData).guide[3].limit = {{.kind = 1, .value = 100}};
    guide().startGuide(1);
    // Starting again sends the arrow back from the rebirth button; nothing can be tapped until it
    // has landed.
    advance(1);
    tapPrivilege();
    EXPECT_EQ(guide().curGuideId(), 1);
    EXPECT_EQ(arrow().curGuideId(), 1);
    EXPECT_TRUE(guide().isStopTask());
}

TEST_F(Tutorial, MissingTargetsAreSkippedInOneCall) {
    clickStep(1, STRENGTH_BTN, kDown, {2});
    clickStep(2, AUTO_STEP_BTN, kDown, {3}).trigger = 12;
    clickStep(3, JINZHUAN_MAIN_BTN, kDown);
    clickStep(4, BEAUTY_FUBEN_BTN, kDown);
    // No time passes between this call and the checks: steps 1 and 2 find no button, finish at
    // once, and step 3 is current when the call returns.
    guide().startGuide(1);
    EXPECT_EQ(guide().curGuideId(), 3);
    EXPECT_EQ(arrow().target(), &privilegeButton());

    // Step 4 has neither a button nor a next step, so skipping it ends the chain and releases the
    // hold.
    guide().startGuide(4);
    EXPECT_EQ(guide().curGuideId(), 0);
    EXPECT_FALSE(guide().isStopTask());
}

TEST_F(Tutorial, OnlyTheLatestStepWaitingForAWindowFinishesWhenItOpens) {
    auto& tables = config::edit(config::GuideData);
    // Both steps wait for the same window and lead to step 3, so a step that wrongly kept waiting
    // would show up as step 3 starting again.
    for (const int id : {1, 2}) {
        tables.guide[id] = {.id = id,
                            .operate = static_cast<int>(GuideOperateType::OPEN_VIEW),
                            .operate_obj = Value::list({2, "taskCom"}),
                            .next = {3},
                            .stop = 1};
    }
    clickStep(3, JINZHUAN_MAIN_BTN, kDown);
    guide().startGuide(1);
    guide().startGuide(2);
    // The event's kind is 1 while the steps list a 2 beside the name, and the step finishes all
    // the same: the two numbers need not agree.
    sys::fire(MainEvent::OPEN_VIEW, {.kind = 1, .id = "taskCom"});
    EXPECT_EQ(guide().curGuideId(), 3);
    // Clears step 3 first; otherwise an id of 3 after the second event could not be told from a
    // restart.
    guide().oneGuideCom(3);
    sys::fire(MainEvent::OPEN_VIEW, {.kind = 2, .id = "taskCom"});
    EXPECT_EQ(guide().curGuideId(), 0) << "the earlier step waits no longer";
}

TEST_F(Tutorial, AnIdleMainTaskBringsItsStepAndTheNextTaskEndsIt) {
    clickStep(1, JINZHUAN_MAIN_BTN, kDown).stop = 0;
    // The 2 counts minutes of idling. After 60 seconds nothing starts; after 60 + 62 = 122 seconds
    // the step does.
    listUnder(GuideTriggerType::LONG_TIME_NO_TASK, 1, 2);
    advance(60);
    EXPECT_EQ(guide().curGuideId(), 0);
    advance(62);
    EXPECT_EQ(guide().curGuideId(), 1);
    EXPECT_FALSE(guide().isStopTask());

    // A new task ends the wait that brought the step, so the step and its arrow go too, without a
    // tap.
    sys::fire(TaskEvent::TASK_ADD, 10002);
    EXPECT_EQ(guide().curGuideId(), 0);
    EXPECT_EQ(arrow().getParent(), nullptr);
}

TEST_F(Tutorial, TheStagedFightWaitsForARelease) {
    auto& tables = config::edit(config::GuideData);
    tables.monster[1] = {.id = 90001, .mid = kShowMonster, .x = 3600, .y = 3820};
    tables.monster[2] = {.id = 90002, .mid = kShowMonster, .x = 3700, .y = 3820};
    tables.guide[1] = {.id = 1,
                       .operate = static_cast<int>(GuideOperateType::KILL_SP_MONSTER),
                       .operate_obj = Value::list({1, 2, 77}),
                       .stop = 1,
                       .param = Value::list({3500, 3820, 3650, 3820})};
    guide().startGuide(1);
    const std::vector monsters = guide().waitToKillMonList();
    ASSERT_EQ(monsters.size(), 2u) << "a key without a row is left out";
    EXPECT_TRUE(guide().isStopTask());

    // With monsters waiting, asking for the release begins the fight and locks the scene instead
    // of freeing the tasks.
    guide().setStopTask(false);
    EXPECT_TRUE(guide().isStopTask()) << "the release starts the fight instead";
    EXPECT_TRUE(sceneCtl().isLock());
    // A dead monster may already have been removed, which empties its handle, so either state
    // counts as gone.
    const auto gone = [](const engine::Handle<LivethingObj>& monster) { return !monster || monster->isDead(); };
    runUntil([&] { return gone(monsters[0]) && gone(monsters[1]) && !sceneCtl().isLock(); }, 20);
    // The hold outlasts the fight and the scene lock by a moment; tasks run again only after the
    // short wait below.
    EXPECT_TRUE(guide().isStopTask());
    advance(0.3);
    EXPECT_FALSE(guide().isStopTask());
}

TEST_F(Tutorial, ATaskAddTakesAwayTheShowMonstersOfAFightThatHasNotBegun) {
    auto& tables = config::edit(config::GuideData);
    tables.monster[1] = {.id = 90001, .mid = kShowMonster, .x = 3600, .y = 3820};
    // A single number works as operate_obj just as a list does, and gives one monster.
    tables.guide[1] = {
        .id = 1, .operate = static_cast<int>(GuideOperateType::KILL_SP_MONSTER), .operate_obj = 1, .stop = 1};
    guide().startGuide(1);
    const engine::Handle monster = guide().waitToKillMonList().at(0);
    sys::fire(TaskEvent::TASK_ADD, 10002);
    // Lets the removal take effect before the handle is tested; an empty handle means that the
    // monster is destroyed.
    settle();
    EXPECT_FALSE(monster);
    guide().setStopTask(false);
    EXPECT_FALSE(guide().isStopTask()) << "no fight is left to start";
}

}  // namespace

namespace {

using namespace game;
using support::Tutorial;

TEST_F(Tutorial, AJoinedGuildAndAnEnteredDungeonRaiseTheirStepsAndADungeonStepEntersItsDungeon) {
    // Starting such a step sends the request to enter its dungeon, so the dungeon id in the latest
    // request tells which step has run.
    const auto enterStep = [](int id, int dungeon) {
        config::edit(config::GuideData).guide[id] = {
            .id = id, .operate = static_cast<int>(GuideOperateType::ENTER_DUG), .operate_obj = dungeon};
    };
    enterStep(701, 400);
    enterStep(702, 401);
    listUnder(GuideTriggerType::ADD_GUILD, 701);
    // The extra 400 ties the entry to one dungeon: entering 399 leaves the latest request
    // unchanged, and entering 400 brings step 702, which asks for 401.
    listUnder(GuideTriggerType::DUN_ENTER_SUCCESS, 702, 400);

    sys::fire(GuildEvent::GUILD_ADD);
    ASSERT_TRUE(hasSent<proto::P13501>());
    EXPECT_EQ(sent<proto::P13501>().id, 400);
    sys::fire(FBEvent::FB_ENTER, 399);
    EXPECT_EQ(sent<proto::P13501>().id, 400) << "another dungeon";
    sys::fire(FBEvent::FB_ENTER, 400);
    EXPECT_EQ(sent<proto::P13501>().id, 401);
}

TEST_F(Tutorial, AFlightStepEndsWhereTheRoleArrives) {
    const engine::Vec2 near = kStartPos + engine::Vec2{120, 0};
    config::edit(config::GuideData).guide[1] = {
        .id = 1,
        .operate = static_cast<int>(GuideOperateType::FLY),
        .operate_obj = Value::list({kStartMap, static_cast<int>(near.x), static_cast<int>(near.y)}),
        .stop = 1};
    guide().startGuide(1);
    // Without the privilege the flight is refused. The time given here shows that the step neither
    // finishes nor drops out by itself.
    advance(3);
    EXPECT_EQ(guide().curGuideId(), 1) << "a refused flight leaves its step waiting";

    setAttr("tequan", 1);
    // The step is started anew once the privilege is set, and ends when the role stands on the
    // target, 120 pixels from its starting point.
    guide().startGuide(1);
    runUntil([] { return guide().curGuideId() == 0; }, 10);
    EXPECT_EQ(role().getPixelPos(), near);
    EXPECT_FALSE(guide().isStopTask());
}

}  // namespace

namespace {

using namespace game;
using support::Tutorial;

TEST_F(Tutorial, ARestartEndsTheChainTheTipAndTheTalk) {
    clickStep(1, JINZHUAN_MAIN_BTN, GuideArrowDir::DOWN, {2});
    clickStep(2, REBIRTH_MAIN_BTN, GuideArrowDir::LEFT);
    guide().startGuide(1);
    tapPrivilege();  // the restart comes during the glide
    // Reaching this level brings up a tip, so the restart has both a gliding arrow and a tip to
    // remove.
    setAttr("role_lev", 135);
    ASSERT_NE(GuideTipsCtrl::instance->tips(), nullptr);

    GameState::instance->changeState(GameState::State::RESTART);
    settle();
    enterWorld({{"role_lev", kLevel}});
    // Gives a glide begun before the restart time to land, which would put the arrow back on the
    // screen.
    advance(1);
    EXPECT_EQ(guide().curGuideId(), 0);
    EXPECT_FALSE(guide().isStopTask());
    EXPECT_EQ(arrow().getParent(), nullptr);
    EXPECT_EQ(GuideTipsCtrl::instance->tips(), nullptr);
    tapPrivilege();
}

}  // namespace
