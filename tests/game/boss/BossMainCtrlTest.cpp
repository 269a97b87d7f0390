/*
 * Tests the boss controllers from both ends: the packets they send, and what they do with the
 * packets, attributes and scene changes they receive. The fixture is in the game with the boss
 * tabs unlocked and records the settlement and team button events, so a test can count what a
 * fight's end sets off. The state that links the parts is the boss kind, which a challenge and the
 * entry into a boss scene set up and the return to the field clears, and the stored attention
 * list, which decides on the respawn prompts.
 */
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/LevBossData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_203.h"
#include "engine/io/UserDefault.h"
#include "game/GameEvent.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/jinDi/JindiBossCtrl.h"
#include "game/boss/rankBoss/RankBossCtrl.h"
#include "game/boss/shareBoss/ShareBossCtrl.h"
#include "game/boss/worldBoss/WorldBossCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/team/TeamEvent.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kFieldMap = 1001;
constexpr int kBossMainCtrlRankBossMap = 1104;
constexpr int kWorldBossMap = 1105;
constexpr int kMojingMap = 1108;
constexpr int kBossMainCtrlFeastMap = 2600;
constexpr int kBossMainCtrlMijingMap = 1107;
// The rank boss prompt appears only with this item in the bag.
constexpr int kRankToken = 4000101;
// With this in the bag, a killed share boss counts as something to do and gives its tab a dot.
constexpr int kSummonItem = 4000102;

class BossCtrl : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Level 1 opens the tabs to any role, so no request or dot is held back unless a test
        // locks a tab again.
        for (const auto& tab : config::FunOpenData.DATA5.at("fun_open_boss")) unlockAt(tab.tab, 1);
        scope.listen(SettlementEvent::CLOSE_SETTLEMENT_VIEW, [this] { ++closeAlls; });
        scope.listen(SettlementEvent::OPEN_SETTLEMENT_VIEW,
                     [this](const SettlementRecord& r) { results.push_back(r); });
        scope.listen(TeamEvent::SHOW_MAIN_TEAM_BTN, [this](bool shown) { teamButton.push_back(shown); });
    }
    void TearDown() override {
        // The listeners capture this fixture, so they go first and hear nothing of the teardown's
        // own events.
        scope.end();
        InGame::TearDown();
    }

    static void unlockAt(const std::string& tab, int level) {
        // Writes through the base type: the unlock condition is replaced and the rest of the row
        // stays.
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab]) = {config::UnlockType::Level, level};
    }
    static BossMainCtrl& ctrl() { return *BossMainCtrl::instance; }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    // Settles as well, so the windows that the scene change opens or closes are in their final
    // state.
    void goTo(int mapId) {
        changeScene(mapId);
        settle();
    }
    // Other features also send requests when the role is ready. Filtering by the id ranges keeps
    // the expected lists to the boss packets, in the order in which they were sent.
    std::vector<int> bossRequests() const {
        std::vector<int> ids;
        for (const int id : peer().sentIds()) {
            if ((id >= 20300 && id < 20700) || (id >= 31000 && id < 31700) || id == 13014) ids.push_back(id);
        }
        return ids;
    }

    sys::Scope scope;
    int closeAlls = 0;
    std::vector<SettlementRecord> results;
    std::vector<bool> teamButton;
};

TEST_F(BossCtrl, AsksForEveryBossKindsStateWhenTheRoleIsReady) {
    sys::fire(GameEvent::INIT_ROLE_INFO);
    EXPECT_THAT(bossRequests(), ElementsAre(20400, 20300, 20307, 31009, 31009, 20605));
    const auto tokens = peer().allSent<proto::P31009>();
    ASSERT_EQ(tokens.size(), 2U);
    EXPECT_EQ(tokens[0].type, 1);
    EXPECT_EQ(tokens[1].type, 3);

    // Without the share-boss tab the share boss is not asked for.
    unlockAt("ShareBoss", 999);
    // Forgets the first round; otherwise the list below would hold both. Compared with it, just
    // 20300 is missing.
    peer().clearSent();
    sys::fire(GameEvent::INIT_ROLE_INFO);
    EXPECT_THAT(bossRequests(), ElementsAre(20400, 20307, 31009, 31009, 20605));
}

TEST_F(BossCtrl, BossMonstersNeedTheirKindsTokens) {
    goTo(kWorldBossMap);
    LivethingObj& boss = addMonster(32000);
    // No count has come yet, and an unknown count is not taken for none: the boss can be attacked.
    // A count of 0 ends that, and 2 allows it again.
    EXPECT_EQ(ctrl().getWorldBossToken(), std::nullopt);
    EXPECT_TRUE(boss.isEnemy());
    receive(proto::U20606{.num = 0});
    EXPECT_FALSE(boss.isEnemy());
    receive(proto::U20606{.num = 2});
    EXPECT_TRUE(boss.isEnemy());

    receive(proto::U31008{.type = 1, .token = 4});
    receive(proto::U31008{.type = 3, .token = 5});
    // Type 2 belongs to neither of the two counts, so the 9 must not appear in them.
    receive(proto::U31008{.type = 2, .token = 9});
    EXPECT_EQ(ctrl().getMijingToken(), 4);
    EXPECT_EQ(ctrl().getHuanjingToken(), 5);
}

// Each kind has its own packet. In challengeMijingBoss the second argument is the one sent as the
// id.
TEST_F(BossCtrl, ChallengesSendTheirBoss) {
    WorldBossCtrl::instance->challengeWorldBoss(3);
    ctrl().challengeMijingBoss(1, 2);
    JindiBossCtrl::instance->challengeJinDiBoss(4);
    RankBossCtrl::instance->challengeRankBoss(5);
    EXPECT_EQ(sent<proto::P20602>().base_id, 3U);
    EXPECT_EQ(sent<proto::P31003>().id, 2);
    EXPECT_EQ(sent<proto::P31602>().floor, 4);
    EXPECT_EQ(sent<proto::P20402>().base_id, 5U);
}

TEST_F(BossCtrl, AHelpLinkIsPassedBackOnlyWhenItsIdsRead) {
    // The group id arrives as text. If it does not read as a number, no packet goes out at all,
    // not even one with a zero id.
    ShareBossCtrl::instance->helpShareBoss(Int64::of(7), "not an id", 3);
    EXPECT_FALSE(hasSent<proto::P20303>());
    ShareBossCtrl::instance->helpShareBoss(Int64::of(7), "12", 3);
    const auto help = sent<proto::P20303>();
    EXPECT_EQ(help.rid, Int64::of(7));
    EXPECT_EQ(help.gid, Int64::of(12));
    EXPECT_EQ(help.count, 3U);
}

TEST_F(BossCtrl, TheShareBossResultGoesToItsScreenWhole) {
    receive(proto::U20305{.type = 3, .dmg_per = 0, .help_count = 4, .list = {support::itemEntry(1, 3010001, 2)}});
    ASSERT_EQ(results.size(), 1U);
    // The screen is chosen by its own number, 4 here, which is not the packet's type 3.
    EXPECT_EQ(results[0].viewType, 4);
    EXPECT_EQ(results[0].list, (config::Gains{{.base_id = 3010001, .bind = 0, .num = 2}}));
    // The whole packet travels along in an any, so the receiver must name exactly this type or the
    // cast throws.
    EXPECT_EQ(std::any_cast<proto::U20305>(results[0].others).help_count, 4);
}

TEST_F(BossCtrl, OnlyTheShareBossTabCanShowADot) {
    const struct {
        uint32_t hp, hp_max;
        int summons;
        std::optional<bool> dot;
    } cases[] = {
        {0, 0, 0, true},        // nothing to fight, and none to summon: hp is hp_max
        {0, 1000, 0, false},    // killed, and nothing to summon with
        {0, 1000, 1, true},     // killed, and a summons in the bag
        {1000, 1000, 0, true},  // untouched
        {1, 1000, 1, false},    // under way
    };
    for (const auto& c : cases) {
        // Each case sends the whole bag, so a summons from the case before is not left over.
        receive(support::bagOf(c.summons ? std::vector{support::itemEntry(1, kSummonItem, c.summons)}
                                         : std::vector<proto::ItemEntry>{}));
        receive(proto::U20301{.status = 0, .base_id = 30001, .hp = c.hp, .hp_max = c.hp_max});
        EXPECT_EQ(ctrl().getPop("ShareBoss"), c.dot) << c.hp << "/" << c.hp_max << " " << c.summons;
    }
    receive(proto::U20401{});
    receive(proto::U31008{.type = 1, .token = 1});
    ctrl().checkRedPoint("JinDi");
    // A name that is no boss tab is accepted and leaves no entry, so getPop gives nullopt and not
    // false.
    ctrl().checkRedPoint("Nowhere");
    EXPECT_EQ(ctrl().getPop("RankBoss"), false);
    EXPECT_EQ(ctrl().getPop("MiJing"), false);
    EXPECT_EQ(ctrl().getPop("JinDi"), false);
    EXPECT_EQ(ctrl().getPop("Nowhere"), std::nullopt);
}

TEST_F(BossCtrl, ForbiddenLandRespawnsUpdateTheListOnlyOnceItHasCome) {
    int infos = 0;
    scope.listen(BossEvent::SYNC_JINDI_BOSS_INFO, [&] { ++infos; });
    receive(proto::U31603{.floor = 1, .id = 2, .end_time = 50});
    // The event goes out although there is no list to update, and the respawn alone does not
    // create one.
    EXPECT_EQ(infos, 1);
    EXPECT_FALSE(ctrl().getModel()._jindiBossList);

    receive(proto::U31601{.list = {{.floor = 1, .id = 1, .end_time = 10},
                                   {.floor = 1, .id = 2, .end_time = 10},
                                   {.floor = 2, .id = 2, .end_time = 10}}});
    receive(proto::U31603{.floor = 1, .id = 2, .end_time = 50});
    const auto& list = *ctrl().getModel()._jindiBossList;
    // Floor and id must both match: the entry with the same floor and the one with the same id
    // keep their 10.
    EXPECT_EQ(list[0].end_time, 10U);
    EXPECT_EQ(list[1].end_time, 50U);
    EXPECT_EQ(list[2].end_time, 10U);
}

// The attention list and the respawn prompt

TEST_F(BossCtrl, TheAttentionListIsStoredAsDataAndReadBackAsData) {
    BossDataModel& model = ctrl().getModel();
    // The role's level may already have filled the list, so the test starts from an empty one to
    // know the exact text.
    model._rankBossCareList.clear();
    model.addRankBossCare(1);
    EXPECT_EQ(engine::UserDefault::instance->getStringForKey(BossDataModel::kCareKey), R"({["1"]=true,})");
    model.addRankBossCare(4);
    model.removeRankBossCare(1);
    EXPECT_EQ(engine::UserDefault::instance->getStringForKey(BossDataModel::kCareKey), R"({["4"]=true,})");
    EXPECT_EQ(model.getRankBossCareStatus(4), true);
    // Removing a boss erases its key. It does not store false, so the answer is the same as for a
    // boss never added.
    EXPECT_EQ(model.getRankBossCareStatus(1), std::nullopt);
    // What the next start reads.
    EXPECT_EQ(BossDataModel().getRankBossCareStatus(4), true);
    // Text after the closing brace spoils the whole value, although the part before it would read.
    engine::UserDefault::instance->setStringForKey(BossDataModel::kCareKey, "{[\"2\"]=true,} junk");
    EXPECT_TRUE(BossDataModel()._rankBossCareList.empty());

    // The text is read as data and never run: anything but one complete table gives an empty list.
    // From a complete table, string keys set to true are kept, so the last case drops "2" for its
    // false and the number 5 for its type. The comma before the closing brace may be there or not.
    const std::pair<const char*, std::vector<std::string>> stored[] = {
        {R"({["3"]=true,["4"]=true,})", {"3", "4"}},
        {"{}", {}},
        {"", {}},
        {"os.exit()", {}},
        {R"({["3"]=true,)", {}},
        {R"(return {["3"]=true})", {}},
        {R"({["2"]=false,[5]=true,["6"]=true})", {"6"}},
    };
    for (const auto& [text, keys] : stored) {
        std::vector<std::string> read;
        for (const auto& [key, on] : BossDataModel::unserializeCare(text)) read.push_back(key);
        EXPECT_EQ(read, keys) << text;
    }
}

TEST_F(BossCtrl, ALevelChangeSetsTheAttentionListToTheBossesOfTheRolesStep) {
    BossDataModel& model = ctrl().getModel();
    setAttr("role_lev", 150);
    model.removeRankBossCare(2);
    // Boss 5 is of another step. Together with the removal of boss 2 this makes the list differ
    // from the default, so the next level shows whether it is set afresh.
    model.addRankBossCare(5);
    // Level 151 is still in the same step as 150, yet the player's changes are replaced by the
    // step's bosses 1 to 3.
    setAttr("role_lev", 151);
    std::vector<std::string> watched;
    for (const auto& [key, on] : model._rankBossCareList) watched.push_back(key);
    EXPECT_THAT(watched, ElementsAre("1", "2", "3"));

    setAttr("role_lev", 250);
    watched.clear();
    for (const auto& [key, on] : model._rankBossCareList) watched.push_back(key);
    EXPECT_THAT(watched, ElementsAre("4", "5"));
    // What is stored must follow the change too, or the next start would bring the old step's
    // bosses back.
    EXPECT_EQ(BossDataModel::unserializeCare(engine::UserDefault::instance->getStringForKey(BossDataModel::kCareKey)),
              model._rankBossCareList);
}

TEST_F(BossCtrl, TheRolesRecordAtTheStartOfPlayKeepsTheStoredAttentionList) {
    BossDataModel& model = ctrl().getModel();
    // Sets the list to bosses 1 to 3, and the removal then leaves 1 and 3. That differs from the
    // default, so a reset on entering the world would show.
    setAttr("role_lev", 150);
    model.removeRankBossCare(2);
    // The next start: the role's record comes in with its level, which is no change of level.
    enterWorld({{"role_lev", 150}});
    std::vector<std::string> watched;
    for (const auto& [key, on] : model._rankBossCareList) watched.push_back(key);
    EXPECT_THAT(watched, ElementsAre("1", "3"));
    EXPECT_EQ(engine::UserDefault::instance->getStringForKey(BossDataModel::kCareKey), R"({["1"]=true,["3"]=true,})");
}

TEST_F(BossCtrl, PromptsAWatchedRankBossFifteenSecondsBeforeItReturns) {
    setAttr("role_lev", 150);
    receive(support::bagOf({support::itemEntry(1, kRankToken, 1)}));
    settle();
    // Announces one boss that returns in the given number of seconds, lets time pass and looks for
    // its name on the screen.
    const auto promptsWithin = [&](double seconds, int bossId, int ahead) {
        // A prompt left open from the call before would be found again and give a false yes.
        closeOpenedWindows();
        receive(proto::U20401{.boss_list = {{.boss_id = proto::fit(bossId), .reborn_ts = now() + ahead}}});
        advance(seconds);
        const auto* row = config::LevBossData.DATA1.find(bossId);
        // Boss 99 has no row and so no name to look for; a fixed name stands in for it.
        return screenText().find(row ? row->boss_name : "白无常") != std::string::npos;
    };
    // Three ticks see 19 to 16 s left, or 17 to 14 s: only the second holds 15 s, wherever in a second they fall.
    EXPECT_FALSE(promptsWithin(3, 1, 19));
    // The prompt comes at 15 s left and is not made up for later.
    EXPECT_FALSE(promptsWithin(4, 1, 12));  // already under 15 s
    EXPECT_TRUE(promptsWithin(3, 1, 17));
    // Another step's boss, an unwatched one and a boss without a row give none.
    EXPECT_FALSE(promptsWithin(8, 4, 20));
    ctrl().getModel().removeRankBossCare(2);
    // Eight seconds take the countdown from 20 to 12, past the moment of the prompt, so its
    // absence is due to the boss and not to the timing.
    EXPECT_FALSE(promptsWithin(8, 2, 20));
    EXPECT_FALSE(promptsWithin(8, 99, 20));
    // Nor without the token.
    receive(support::bagOf({}));
    EXPECT_FALSE(promptsWithin(8, 3, 20));
}

// Into a boss scene and back

TEST_F(BossCtrl, AnOwnWorldBossFightEndsWithTheLobbyAgainAndTheWholeMainScreen) {
    WorldBossCtrl::instance->challengeWorldBoss(1);
    goTo(kWorldBossMap);
    // The kind is still known in the scene, as it decides what happens on the way back. A world
    // boss does not bring up the team button.
    EXPECT_EQ(ctrl().getBossType(), BossType::World);
    EXPECT_TRUE(teamButton.empty());
    goTo(kFieldMap);
    EXPECT_EQ(closeAlls, 1);
    EXPECT_EQ(ctrl().getBossType(), std::nullopt);
    EXPECT_TRUE(isOpen("InterfaceUI"));
    // The button is told to hide on leaving even though this fight never showed it.
    EXPECT_THAT(teamButton, ElementsAre(false));
}

TEST_F(BossCtrl, ARankBossFightReopensNothingAndAHelpLinkAfterItClosesNothing) {
    RankBossCtrl::instance->challengeRankBoss(1);
    goTo(kBossMainCtrlRankBossMap);
    goTo(kFieldMap);
    // A rank boss fight closes the settlement windows like a world boss fight, but the lobby stays
    // shut.
    EXPECT_EQ(closeAlls, 1);
    EXPECT_FALSE(isOpen("InterfaceUI"));

    // Drawn in by a guild member's link: the own fight was handled, so nothing closes and nothing reopens.
    ShareBossCtrl::instance->helpShareBoss(Int64::of(7), "12", 1);
    goTo(kWorldBossMap);
    goTo(kFieldMap);
    // The counter runs on from the first fight, so 1 means that the helper's return added nothing.
    EXPECT_EQ(closeAlls, 1);
    EXPECT_FALSE(isOpen("InterfaceUI"));
    EXPECT_EQ(ctrl().getBossType(), std::nullopt);
}

TEST_F(BossCtrl, ARealmShowsTheTeamButtonAndASecondBossSceneKeepsTheFirstKind) {
    ctrl().challengeMojingBoss(1, 1);
    goTo(kMojingMap);
    EXPECT_EQ(ctrl().getBossType(), BossType::Mojing);
    // Moves from one boss scene straight into another. The first kind stays, so the way back is
    // still that of a realm, and the team button is not shown a second time.
    goTo(kBossMainCtrlRankBossMap);
    EXPECT_EQ(ctrl().getBossType(), BossType::Mojing);
    EXPECT_THAT(teamButton, ElementsAre(true));
    goTo(kFieldMap);
    EXPECT_THAT(teamButton, ElementsAre(true, false));
    EXPECT_TRUE(isOpen("InterfaceUI"));

    // A refused dungeon entry forgets the kind.
    goTo(kMojingMap);
    // Here res 0 is the refusal. It clears the kind at once, without a return to the field.
    receive(proto::U13518{.id = 1, .res = 0});
    EXPECT_EQ(ctrl().getBossType(), std::nullopt);
}

// An event's map reached straight from a boss scene (the feast that its prompt offers) brings the event's own panel,
// which the boss scene's bar would stand under.
TEST_F(BossCtrl, AnEventsMapReachedFromABossSceneTakesTheBarDownAndTheFieldStillEndsTheFight) {
    ctrl().challengeMijingBoss(4, 1);
    goTo(kBossMainCtrlMijingMap);
    // The bar has to be up first, or finding it closed on the event's map would prove nothing.
    ASSERT_TRUE(isOpen("FubenSceneView"));
    goTo(kBossMainCtrlFeastMap);
    EXPECT_TRUE(isOpen("CrossFeastSceneUI"));
    EXPECT_FALSE(isOpen("FubenSceneView"));
    goTo(kFieldMap);
    // Leaving the event's map ends two things at once, and each sends its own close event.
    EXPECT_EQ(closeAlls, 2) << "the feast's and the fight's own";
    EXPECT_TRUE(isOpen("InterfaceUI")) << "the realms' lobby again, as after the fight";
    EXPECT_EQ(ctrl().getBossType(), std::nullopt);
}

}  // namespace
}  // namespace game
