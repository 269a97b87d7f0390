/*
 * Plays the client through the boss scenes by changing maps, feeding it server messages and
 * tapping widgets, then checks the HUD bar, the panels beside it and automatic battle. The main
 * fixture registers a recorder in place of the real panels, so that what the HUD hands on can be
 * read back as a list of short words in order. Further fixtures keep the real panels and compare
 * where they lie, start from a login before the main screen is up, or leave the scenes again.
 * Message times are absolute seconds of the server's clock, so a test adds its offset to the
 * current server time.
 */
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/BelongBossData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_310.h"
#include "data/proto/proto_316.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossInfoPanel.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/BossSceneTexts.h"
#include "game/boss/worldBoss/WorldBossCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/operate/BattleWords.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kBossSceneViewFieldMap = 1001;
constexpr int kShareBossMap = 1121;
constexpr int kBossSceneViewRankBossMap = 1104;
constexpr int kBossSceneViewWorldBossMap = 1105;
constexpr int kMijingMap = 1107;
constexpr int kJindiMap = 2501;
// Serves both as the name asked for when a test checks whether the HUD is open and as the first
// part of widget paths such as FubenSceneView/Button_1.
constexpr std::string_view kHud = "FubenSceneView";

/// Stands in for a kind's panel and notes what the HUD hands it.
class RecordingPanel final : public BossInfoPanel {
public:
    // Shared by all instances, because the tests never hold the panels that the HUD opens. It
    // outlives a test, so SetUp has to empty it.
    static inline std::vector<std::string> calls;

private:
    void init() override {
        _uiPath = "src/data/ui/fuben/info/JingyanInfoView";
        ignore("showInfo");
        ignore("hideInfo");
    }
    void openViewCallBack() override { calls.emplace_back("open"); }
    void closeViewCallBack() override { calls.emplace_back("close"); }
    void setShareFightInfo(const proto::U20310&) override { calls.emplace_back("share"); }
    // The records that carry a boss, a rank or a name leave that value in the entry, so a test
    // sees which message arrived: a ranking with f_id 1 becomes "hurt 1".
    void setHurtList(const proto::U13047& record) override { calls.push_back(fmt::format("hurt {}", record.f_id)); }
    void setMyHurt(const proto::U13048& record) override { calls.push_back(fmt::format("mine {}", record.rank)); }
    void setBossInfo() override { calls.emplace_back("info"); }
    void setBossHp() override { calls.emplace_back("hp"); }
    void setJindiData() override { calls.emplace_back("jindi"); }
    void setMaxHurt(const proto::U20604& record) override { calls.push_back(fmt::format("top {}", record.name)); }
};

class BossScene : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        RecordingPanel::calls.clear();
        // Every kind's panels are stood in for while the test lasts.
        for (int kind = 1; kind <= 7; ++kind) {
            // Both slots are filled for each of the seven kinds, fourteen registrations in all,
            // whether or not a kind opens a second panel. The world boss opens two and the rank
            // boss one.
            for (const BossPanelSlot slot : {BossPanelSlot::Info, BossPanelSlot::Other}) {
                standIns.push_back(
                    std::make_unique<BossInfoPanelRegistration<RecordingPanel>>(static_cast<BossType>(kind), slot));
            }
        }
    }
    void TearDown() override {
        // The game goes down first, while the recorders are still registered. Dropping the
        // registrations before it would change the panel table under a HUD that may still be open.
        InGame::TearDown();
        standIns.clear();
    }

    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    static OperateCtl& operate() { return *OperateCtl::instance; }
    void goTo(int mapId, std::optional<engine::Vec2> at = {}) {
        changeScene(mapId, at);
        // Settling lets the HUD and its panels open before a test looks at them. Tests that need
        // the moment of landing itself must send the scene message on their own.
        settle();
    }

    std::vector<std::unique_ptr<BossInfoPanelRegistration<RecordingPanel>>> standIns;
};

TEST_F(BossScene, TheWorldBossTitleAndTheFirstRankingStartAutomaticBattleOnce) {
    WorldBossCtrl::instance->challengeWorldBoss(1);
    goTo(kBossSceneViewWorldBossMap);
    ASSERT_TRUE(isOpen(kHud));
    EXPECT_EQ(textOf("fbNameText"), config::lang[BossSceneTexts::kWorldTitle]);
    EXPECT_FALSE(isShown("fbBeginImg"));
    EXPECT_FALSE(isShown("timeImg")) << "no world-boss activity runs";
    EXPECT_THAT(RecordingPanel::calls, ElementsAre("open", "open")) << "the ranking and the top damage dealer";

    // An id of 0 must neither start the battle nor reach a panel: the full list of calls further
    // down holds no "hurt 0".
    receive(proto::U13047{.f_id = 0});
    EXPECT_FALSE(operate().isHang()) << "a ranking of no boss is ignored";
    receive(proto::U13047{.f_id = 1, .list = {{.name = "甲", .hurt = 10}}});
    EXPECT_TRUE(operate().isHang());
    // Stopping by hand is what makes the next check tell something. If the second ranking started
    // the battle again, it would be seen running.
    operate().stopHang();
    receive(proto::U13047{.f_id = 1});
    EXPECT_FALSE(operate().isHang()) << "once an opening";
    receive(proto::U13048{.rank = 2, .hurt = 5});
    receive(proto::U20604{.f_id = 1, .name = "乙"});
    // Two rankings leave two "hurt 1" entries, not four, so a ranking goes to one of the two open
    // panels. The second is still handed on although it no longer starts the battle.
    EXPECT_THAT(RecordingPanel::calls, ElementsAre("open", "open", "hurt 1", "hurt 1", "mine 2", "top 乙"));

    // Back on the field the HUD goes with both panels, and the next boss scene starts afresh.
    goTo(kBossSceneViewFieldMap);
    EXPECT_FALSE(isOpen(kHud));
    EXPECT_EQ(std::ranges::count(RecordingPanel::calls, "close"), 2);
    WorldBossCtrl::instance->challengeWorldBoss(1);
    goTo(kBossSceneViewWorldBossMap);
    // The start used up in the first visit must not carry over: a single ranking is enough again
    // after the HUD has been closed and reopened.
    receive(proto::U13047{.f_id = 1});
    EXPECT_TRUE(operate().isHang());
}

TEST_F(BossScene, ABossSceneReachedStraightFromAnotherGetsTheBarOfItsOwnKind) {
    WorldBossCtrl::instance->challengeWorldBoss(1);
    goTo(kBossSceneViewWorldBossMap);
    receive(proto::U13047{.f_id = 1});
    // No field map lies between the two scenes, so the old kind's panels must close and the new
    // kind's open within a single map change. The recorded order has both "close" entries before
    // the new "open".
    goTo(kBossSceneViewRankBossMap);
    EXPECT_EQ(textOf("fbNameText"), config::lang[BossSceneTexts::kRankTitle]);
    EXPECT_THAT(RecordingPanel::calls, ElementsAre("open", "open", "hurt 1", "close", "close", "open"))
        << "the world boss's two panels go and the rank boss's comes";
    receive(proto::U20604{.f_id = 1, .name = "乙"});
    // The last entry is still the opening, which shows that the message was dropped and not handed
    // to the rank boss's panel.
    EXPECT_EQ(RecordingPanel::calls.back(), "open") << "no top damage dealer in a rank-boss scene";
    receive(proto::U13047{.f_id = 2});
    EXPECT_TRUE(operate().isHang()) << "the new scene's first ranking starts the fight again";

    goTo(kMijingMap);
    // The plain title stands until the realm's own boss message arrives, which this test does not
    // send.
    EXPECT_EQ(textOf("fbNameText"), "BOSS");
    EXPECT_FALSE(isShown("timeImg"));
    EXPECT_TRUE(hasSent<proto::P31004>());
    tap("FubenSceneView/Button_1");
    // The question is left unanswered on purpose of the next step: the map changes while it is
    // still on screen.
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang[CommonTexts::kLeaveDungeon]));
    // The return to the field still belongs to the fight that led here.
    goTo(kBossSceneViewFieldMap);
    EXPECT_FALSE(isOpen(kHud));
    // An empty kind is how the controller says that the role is in no boss scene.
    EXPECT_EQ(BossMainCtrl::instance->getBossType(), std::nullopt);
}

// The server tells a newcomer its boss at once, while the role still drops onto the map and the scene is locked.
TEST_F(BossScene, ARankingThatComesWhileTheRoleLandsStartsAutomaticBattleOnceItHasLanded) {
    // The raw scene message is used because goTo settles, and that would carry the role past its
    // landing.
    receive(proto::U13001{kBossSceneViewRankBossMap, 1740, 980});
    // Waits for the window in which the role exists and is still dropping, after the client has
    // sent P13002. The ranking has to fall inside it.
    runUntil([&] { return MainRole::instance && role().isIn(LtStateType::ENTER) && hasSent<proto::P13002>(); });
    receive(proto::U13047{.f_id = 1});
    EXPECT_FALSE(operate().isHang());
    // The ranking is not sent a second time, so the battle that runs after the landing can only
    // come from the one that was kept.
    finishLoading();
    EXPECT_TRUE(operate().isHang());
}

TEST_F(BossScene, TheWorldBossActivityCountsDownInTheTimerBox) {
    // The activity message names a row by its id, so the row is looked up by type first.
    const auto row = std::ranges::find(config::ActiveHallData.DATA1, config::ACTIVITY::ACT_TYPE_WORLD_BOSS,
                                       &config::ActivityRow::type);
    ASSERT_NE(row, config::ActiveHallData.DATA1.end());
    // Sixty-five seconds crosses the minute, so both parts of the time change while the test
    // watches.
    const uint32_t end = now() + 65;
    receive(proto::U16800{
        {.act_id = proto::fit(row->id), .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE, .end_ts = proto::fit(end)}});
    goTo(kBossSceneViewWorldBossMap);
    EXPECT_TRUE(isShown("timeImg"));
    // Its ticks fall anywhere in the server's second, so the time shown is up to a second behind.
    const auto shownNow = [&] {
        return testing::AnyOf(util::Tools::formatTime2(end - now()), util::Tools::formatTime2(end - now() + 1));
    };
    // The matcher is built anew at each call, so it follows the clock. With 64 seconds left it
    // accepts 01:04 and also 01:05.
    EXPECT_THAT(textOf("fbTimeText"), shownNow());
    advance(1);
    EXPECT_THAT(textOf("fbTimeText"), shownNow());

    // A scene countdown replaces it.
    receive(proto::U13050{.type = proto::U13050::kSceneCloses, .sec = now() + 20});
    advance(1.5);
    // One tick has passed since the twenty seconds were told. The activity still has about a
    // minute to go, so its count would read differently.
    EXPECT_EQ(textOf("fbTimeText"), "00:19");
}

TEST_F(BossScene, TheClosingCountdownStopsAutomaticBattleEachSecondAndClosesTheHudButLeavesThePlayerThere) {
    goTo(kBossSceneViewRankBossMap);
    EXPECT_EQ(textOf("fbNameText"), config::lang[BossSceneTexts::kRankTitle]);
    EXPECT_FALSE(isShown("timeImg"));
    advance(0.5);  // so that the ticks fall between the seconds of the server's clock
    receive(proto::U13050{.type = proto::U13050::kSceneCloses, .sec = now() + 10});
    EXPECT_TRUE(isShown("timeImg"));
    EXPECT_FALSE(isShown("fbBeginImg"));
    EXPECT_EQ(textOf("fbTimeText"), "00:10");
    for (int second = 9; second >= 1; --second) {
        // The battle is started again before each tick, so each pass proves that this very tick
        // stopped it and not an earlier one.
        operate().doHang();
        advance(1);
        EXPECT_FALSE(operate().isHang()) << second;
        EXPECT_EQ(textOf("fbTimeText"), fmt::format("00:{:02}", second));
    }
    // The tenth tick reaches zero. The bar closes there instead of showing 00:00.
    advance(1);
    EXPECT_FALSE(isOpen(kHud));
    // Closing the HUD is not leaving: no way-out message is sent and the controller keeps the kind
    // until the map changes.
    EXPECT_FALSE(hasSent<proto::P13014>());
    EXPECT_EQ(BossMainCtrl::instance->getBossType(), BossType::Rank) << "still in the scene";
}

TEST_F(BossScene, TheStartCountdownShowsTheStartImageUntilItCloses) {
    goTo(kBossSceneViewRankBossMap);
    receive(proto::U13050{.type = proto::U13050::kBeforeFight, .sec = now() + 3});
    EXPECT_TRUE(isShown("fbBeginImg"));
    // Two ticks fall into these 2.5 seconds, from 3 to 1. The third comes within the next second,
    // reaches zero and closes the bar.
    advance(2.5);
    EXPECT_TRUE(isShown("fbBeginImg"));
    EXPECT_EQ(textOf("fbTimeText"), "00:01");
    advance(1);
    EXPECT_FALSE(isOpen(kHud));
}

TEST_F(BossScene, LeavingARankBossSceneAsksFirstAndThenSendsTheWayOut) {
    goTo(kBossSceneViewRankBossMap);
    tap("FubenSceneView/Button_1");
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang[BossSceneTexts::kLeaveRank]));
    // Refusing must change nothing, so the same button has to ask again afterwards. The count of
    // exactly one P13014 below covers both rounds.
    tap("cancelBtn");
    EXPECT_FALSE(hasSent<proto::P13014>());
    EXPECT_TRUE(isOpen(kHud));

    tap("FubenSceneView/Button_1");
    tap("sureBtn");
    EXPECT_EQ(countSent<proto::P13014>(), 1);
    // No map change has been received yet, so the bar closes on the answer itself and does not
    // wait for the server to move the role.
    EXPECT_FALSE(isOpen(kHud));
}

TEST_F(BossScene, TheShareBossIsLeftAsADungeonAndOtherScenesWithTheDungeonsQuestion) {
    goTo(kShareBossMap);
    EXPECT_EQ(textOf("fbNameText"), config::lang[BossSceneTexts::kShareTitle]);
    EXPECT_TRUE(isShown("timeImg"));
    EXPECT_EQ(textOf("fbTimeText"), "") << "no sample time before the dungeon's count";
    EXPECT_TRUE(operate().isHang()) << "the share boss's fight runs from the start";
    tap("FubenSceneView/Button_1");
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang[BossSceneTexts::kLeaveShare]));
    tap("sureBtn");
    // The share boss is left with P13502 and not with the P13014 that the rank boss's scene sends.
    EXPECT_TRUE(hasSent<proto::P13502>());
    EXPECT_FALSE(hasSent<proto::P13014>());

    goTo(kBossSceneViewFieldMap);
    goTo(kJindiMap);
    EXPECT_EQ(textOf("fbNameText"), config::lang[BossSceneTexts::kJindiTitle]);
    tap("FubenSceneView/Button_1");
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang[CommonTexts::kLeaveDungeon]));
    tap("sureBtn");
    // No P13014 had gone out when the share boss was left, so this one was sent after that check.
    EXPECT_TRUE(hasSent<proto::P13014>());
}

TEST_F(BossScene, ASceneCountdownReplacesTheShareBossDungeonCountdown) {
    goTo(kShareBossMap);
    receive(proto::U13503{.id = 1, .type = proto::U13503::kBeforeFight, .end_ts = now() + 30});
    settle();
    EXPECT_TRUE(isShown("fbBeginImg"));
    EXPECT_EQ(textOf("fbTimeText"), "00:30");
    receive(proto::U13050{.type = proto::U13050::kSceneCloses, .sec = now() + 5});
    // The new countdown is of the closing type, so it takes away the start image that the
    // dungeon's countdown had put up.
    EXPECT_FALSE(isShown("fbBeginImg"));
    advance(2.5);
    // Two ticks take five down to three. The dungeon's own count would still be near 00:28.
    EXPECT_EQ(textOf("fbTimeText"), "00:03");
}

TEST_F(BossScene, ARealmTakesItsMapsNameOnceItsBossIsToldAndFights) {
    goTo(kMijingMap);
    EXPECT_TRUE(hasSent<proto::P31004>());
    EXPECT_TRUE(hasSent<proto::P31006>());
    EXPECT_EQ(textOf("fbNameText"), "BOSS");
    // No row exists for floor 9 and boss 9, so the title cannot be looked up and stays, yet the
    // battle starts all the same.
    receive(proto::U31005{.floor = 9, .id = 9});
    EXPECT_EQ(textOf("fbNameText"), "BOSS") << "a boss without a row";
    EXPECT_TRUE(operate().isHang());
    receive(proto::U31005{.floor = 1, .id = 2});
    // The table's key joins floor and id with an underscore: floor 1 and id 2 give "1_2".
    EXPECT_EQ(textOf("fbNameText"), config::BelongBossData.DATA1.at("1_2").map_name);
    receive(proto::U31007{});
    // Both boss messages reach the panel, the one without a row too, and U31007 arrives as "hp".
    EXPECT_THAT(RecordingPanel::calls, ElementsAre("open", "info", "info", "hp"));
}

TEST_F(BossScene, TheForbiddenLandWalksToTheFirstBossOfTheFloorThatIsUp) {
    // The second boss is the goal, because the lists below give the first one a respawn time that
    // still lies ahead.
    const auto& up = config::JindiBossData.DATA3.at("1_2").boss;
    goTo(kJindiMap);
    EXPECT_TRUE(hasSent<proto::P31600>());
    EXPECT_TRUE(hasSent<proto::P31604>());
    receive(proto::U31601{.list = {{.floor = 1, .id = 1, .end_time = now() + 100}, {.floor = 1, .id = 2}}});
    // The list alone names a boss that is up, but until U31606 tells the floor there is nothing to
    // walk to.
    advance(2);
    EXPECT_FALSE(operate().isHang()) << "no floor entered yet";

    receive(proto::U31606{.floor = 1});
    receive(proto::U31601{
        .list = {{.floor = 2, .id = 1}, {.floor = 1, .id = 1, .end_time = now() + 100}, {.floor = 1, .id = 2}}});
    // The floor's ranking, told to a newcomer, leaves the walk to end in the fight.
    advance(0.5);
    // In other scenes this ranking would start the battle where the role stands. Here it must not
    // cut the walk short.
    receive(proto::U13047{.f_id = 7});
    EXPECT_FALSE(operate().isHang()) << "still walking";
    runUntil([&] { return operate().isHang(); }, 120);
    // The battle starts only at the end of the walk, so the role has to be near the boss by then.
    // Eighty pixels allow for stopping short of it.
    EXPECT_LT(role().getPixelPos().distance(engine::Vec2(up.x, up.y)), 80);
}

// The floor's list comes back while the role still drops onto the floor, where it cannot walk yet.
TEST_F(BossScene, TheForbiddenLandsWalkWaitsForTheRoleToLand) {
    // Both bosses are up this time, so the first of the floor is the goal.
    const auto& up = config::JindiBossData.DATA3.at("1_1").boss;
    receive(proto::U13001{kJindiMap, 1200, 1300});
    receive(proto::U31606{.floor = 1});
    // The list must come back after it was asked for and before the role has landed, so both are
    // waited for.
    runUntil([&] { return hasSent<proto::P31600>() && MainRole::instance && role().isIn(LtStateType::ENTER); });
    receive(proto::U31601{.list = {{.floor = 1, .id = 1}, {.floor = 1, .id = 2}}});
    // A ranking during the landing starts the battle once the role is down in a rank boss's scene.
    // Here the pending walk has to come first.
    receive(proto::U13047{.f_id = 101});
    finishLoading();
    runUntil([&] { return operate().isHang(); }, 120);
    EXPECT_LT(role().getPixelPos().distance(engine::Vec2(up.x, up.y)), 80) << "it walked there first";
}

TEST_F(BossScene, ARevivalRestartsAutomaticBattleOnlyWhenItRanBefore) {
    goTo(kBossSceneViewRankBossMap);
    // The flag carried by the event decides: the revival alone starts nothing when it is false.
    sys::fire(RoleStatusEvent::RoleReborn, false);
    EXPECT_FALSE(operate().isHang());
    sys::fire(RoleStatusEvent::RoleReborn, true);
    EXPECT_TRUE(operate().isHang());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Each kind's scene with its bar and the kind's own panels, filled as a fight fills them, for `./check --shots`.
class BossSceneLooks : public support::InGame {
protected:
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    void goTo(int mapId) {
        changeScene(mapId);
        settle();
    }
    // Fills a ranking of three with the player second. The own record repeats the second row's
    // rank and its 96200, so the two parts of the panel agree.
    void rank(uint32_t fid) {
        receive(proto::U13047{.f_id = fid,
                              .list = {{.id = Int64::of(11), .name = "云中客", .hurt = 182400},
                                       {.id = Int64::of(12), .name = "青丘狐", .hurt = 96200},
                                       {.id = Int64::of(13), .name = "踏雪", .hurt = 40100}}});
        receive(proto::U13048{.rank = 2, .hurt = 96200});
    }
    engine::Rect worldBox(std::string_view name) {
        const auto& widget = find<engine::Node>(name);
        // Takes the widget's own rectangle from its zero corner through its world transform, so
        // that widgets under different parents can be compared.
        return widget.getNodeToWorld().bounds({{}, widget.getContentSize()});
    }
    /// The kind's side panel lies on the left edge below the main screen's row of buttons under the portrait, which
    /// would cover its top; the main screen's plate of a chosen boss leaves the bar's title, time, start announcement
    /// and way out clear.
    void expectClearOfTheMainScreen(std::string_view panel) {
        // The vertical axis points up: the panel's top edge may touch the lower edge of the button
        // row but not pass it.
        EXPECT_LE(worldBox(panel).maxY(), worldBox("fun_open_charge").minY()) << panel << " under the button row";
        const engine::Rect plate = worldBox("HpInfoPanelNode/barBg");
        for (const std::string_view part : {"Button_1", "timeImg", "Image_2", "fbBeginImg"}) {
            const engine::Size overlap = plate.intersection(worldBox(fmt::format("{}/{}", kHud, part))).size;
            // The product is the shared area. Edges that only touch leave a width or a height of 0
            // and pass.
            EXPECT_EQ(overlap.width * overlap.height, 0) << part << " under the target's plate";
        }
    }
};

TEST_F(BossSceneLooks, EveryKindsSceneShowsItsBar) {
    goTo(kShareBossMap);
    receive(proto::U13503{.id = 1, .type = proto::U13503::kBeforeFight, .end_ts = now() + 8});
    settle();
    shot("share");
    expectClearOfTheMainScreen("ShareBossSceneInfoUI");
    // Going back to the field closes the bar, so each kind's scene is entered afresh and nothing
    // of the last one is in the next picture.
    goTo(kBossSceneViewFieldMap);

    goTo(kBossSceneViewRankBossMap);
    rank(1);
    receive(proto::U13050{.type = proto::U13050::kSceneCloses, .sec = now() + 10});
    settle();
    shot("rank");
    expectClearOfTheMainScreen("RankBossSceneInfoUI");
    goTo(kBossSceneViewFieldMap);

    goTo(kBossSceneViewWorldBossMap);
    rank(1);
    receive(proto::U20604{.f_id = 1, .id = Int64::of(11), .name = "云中客", .hurt = 182400});
    settle();
    shot("world");
    goTo(kBossSceneViewFieldMap);

    goTo(kMijingMap);
    receive(proto::U31005{.floor = 1, .id = 1, .time = now() + 600});
    settle();
    shot("mijing");
    expectClearOfTheMainScreen("MijingSceneUI");
    goTo(kBossSceneViewFieldMap);

    goTo(kJindiMap);
    receive(proto::U31606{.floor = 1});
    // One boss is up and one is dead, so the picture holds both forms of a line.
    receive(proto::U31601{.list = {{.floor = 1, .id = 1}, {.floor = 1, .id = 2, .end_time = now() + 300}}});
    settle();
    shot("jindi");
    expectClearOfTheMainScreen("JindiSceneInfoUI");
}

// After a login straight into a boss scene the main screen, and the bar with it, are up only once their sheets have
// loaded, and the server may have told the scene's ranking by then.
class BossSceneAtLogin : public support::Scenario {};

TEST_F(BossSceneAtLogin, ARankingThatCameBeforeTheHudWasUpStartsAutomaticBattleWhenItOpens) {
    boot();
    logIn();
    // This ranking belongs to no scene the client knows yet. It must not win over the later one,
    // which the last check of the current boss's id confirms.
    receive(proto::U13047{.f_id = 2});
    // The role's own data place it on the rank boss's map, so the login leads there without a map
    // change from the field.
    receive(roleInfo({{"map_base_id", kBossSceneViewRankBossMap}, {"x", 1740}, {"y", 980}}));
    runUntil([&] { return hasSent<proto::P13002>(); });
    // How far loading has come here may vary, so the state is only noted for the failure message.
    // The battle must start either way.
    const bool hudWasUp = isOpen(kHud);
    receive(proto::U13047{.f_id = 1});
    finishLoading();
    settle();
    ASSERT_TRUE(isOpen(kHud));
    EXPECT_TRUE(OperateCtl::instance->isHang()) << (hudWasUp ? "the bar was up" : "the bar came later");
    EXPECT_EQ(BossMainCtrl::instance->getCurBossId(), 1);
}

// The bosses' scenes of each kind: their bars start the battle, and a bar's way out closes the bar before the server
// moves the role, so that no bar is left to stop the battle on the field.
class LeavingABossScene : public support::InGame, public testing::WithParamInterface<int> {};

TEST_P(LeavingABossScene, EndsItsAutomaticBattleWithTheWordsThatTellOfIt) {
    changeScene(GetParam());
    // Started by hand, so the test does not depend on which message starts the battle in a given
    // scene.
    OperateCtl::instance->doHang();
    advance(0.5);
    ASSERT_TRUE(OperateCtl::instance->isHang());
    ASSERT_TRUE(showsBattleWords());
    // The way out is taken where the bar shows one. Without it the map change alone has to end the
    // battle.
    if (isShown("FubenSceneView/Button_1")) {
        tap("FubenSceneView/Button_1");
        tap("sureBtn");
    }
    changeScene(kStartMap);
    // Several seconds pass on the field, so anything that would start the battle or bring its
    // words back late has time to show.
    advance(6);
    EXPECT_FALSE(OperateCtl::instance->isHang());
    EXPECT_FALSE(showsBattleWords());
}

INSTANTIATE_TEST_SUITE_P(Scenes, LeavingABossScene,
                         testing::Values(kBossSceneViewRankBossMap, kBossSceneViewWorldBossMap, kMijingMap, kJindiMap));

}  // namespace
}  // namespace game
