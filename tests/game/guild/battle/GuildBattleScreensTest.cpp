/*
 * Drives the guild battle's page and the panel over its scene with simulated server messages and
 * taps, then reads back the nodes, the notices and the requests sent. The page tests open the
 * container's tab, while the panel tests first move the player into the battle map. There the
 * messages steer the stage: boss hp brings up the boss, a list with flags replaces it with the
 * flag buttons, and an empty list after that brings the waiting stage with the monsters. The order
 * in which a test delivers its messages therefore matters.
 */
#include "data/cfg/ActivityConst.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_209.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/base/Hud.h"
#include "game/base/LayoutOwner.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/guild/battle/GuildBattleCtrl.h"
#include "game/guild/battle/GuildBattleTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "support/Ink.h"
#include "sys/Scope.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kBattleMap = 1200;
constexpr int kBattleAct = 6;
constexpr Int64 kGuildBattleScreensOwnGuild{7, 1};
constexpr Int64 kGuildBattleScreensOtherGuild{7, 2};
constexpr Int64 kOther{9, 9};

class GuildBattle : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const std::string_view tab : {"BattleGuild", "BattleGuildWar"}) {
            // Assigning through Unlock& replaces only the unlock rule of the row. Level 1 lets the
            // test role open both tabs.
            static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[std::string(tab)]) = {
                config::UnlockType::Level, 1};
        }
        setAttr("guild_id", kGuildBattleScreensOwnGuild);
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is dropped before the game is torn down; a
        // notice raised during the shutdown no longer reaches the vector.
        scope.end();
        InGame::TearDown();
    }

    // The end is an absolute server time in seconds. The page's way in and the panel's timer both
    // depend on this message: without it a tap only raises a notice and the timer stays hidden.
    void runBattle(int32_t endTs) {
        receive(U16800{{.act_id = kBattleAct, .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE, .end_ts = endTs}});
    }
    void enterBattle() {
        changeScene(kBattleMap);
        settle();
        // Arrival starts automatic battle, which sends requests of its own. It is stopped and the
        // requests so far are forgotten, so that a test counts only what its own taps and messages
        // cause.
        OperateCtl::instance->stopHang();
        peer().clearSent();
    }
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    bool isEnabled(std::string_view path) { return find<engine::Button>(path).isEnabled(); }
    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    // Returns item id and quantity of the cells numbered from 1 to count. Hidden and empty cells
    // are left out, so the result can be shorter than count and a position in it need not be the
    // cell's number.
    std::vector<std::pair<int, int64_t>> cells(std::string_view prefix, int count) {
        std::vector<std::pair<int, int64_t>> shown;
        for (int cell = 1; cell <= count; ++cell) {
            const std::string name = fmt::format("{}{}", prefix, cell);
            if (!isShown(name)) continue;
            // The cast is to a reference, so a node whose owner is no GameItem throws and fails
            // the test instead of being skipped.
            const auto& item = dynamic_cast<GameItem&>(LayoutOwner::ownerOf(find(name)));
            if (item.getData()) shown.emplace_back(item.getData()->base_id, item.getData()->quantity);
        }
        return shown;
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

// The page ---------------------------------------------------------------------------------------------------------

TEST_F(GuildBattle, ThePageShowsTheFirstChiefAndTheGuildsRanking) {
    CommonCtrl::instance->openContainer("BattleGuild");
    settle();
    // Opening the page sends this request by itself; until a reply names a chief, the place stands
    // vacant and the ranking cannot be opened.
    EXPECT_TRUE(hasSent<P20901>());
    EXPECT_TRUE(isShown("GuildBattleUI/imgVacant"));
    EXPECT_FALSE(isShown("GuildBattleUI/rankButton"));
    EXPECT_EQ(cells("GuildBattleUI/itemReward", 4).size(), 4u);

    receive(U20902{.rid = kOther,
                   .name = "萧远山",
                   .show_arg = {{.key = 46, .value = 1}, {.key = 81, .value = 151}, {.key = 65, .value = 3001}}});
    EXPECT_FALSE(isShown("GuildBattleUI/imgVacant"));
    EXPECT_EQ(textOf("GuildBattleUI/textName"), "萧远山");
    tap("GuildBattleUI/rankButton");
    EXPECT_TRUE(hasSent<P20903>());

    // Twelve guilds are sent with scores falling by 100: place 1 gets 100 * 12 = 1200 and place 9
    // gets 100 * 4 = 400. The screen makes no row for place 10, so the surplus is dropped.
    U20904 ranking;
    for (int place = 1; place <= 12; ++place) {
        ranking.rank.push_back({.name = fmt::format("宗门{}", place),
                                .rank = static_cast<uint8_t>(place),
                                .score = 100u * static_cast<uint32_t>(13 - place)});
    }
    receive(ranking);
    ASSERT_TRUE(isOpen("GuildMainRankUI"));
    shot("ranking");
    EXPECT_EQ(textOf("GuildMainRankUI/rank_1"), "第1名|宗门1|1200");
    EXPECT_EQ(textOf("GuildMainRankUI/rank_9"), "第9名|宗门9|400");
    EXPECT_FALSE(findNode("GuildMainRankUI/rank_10"));
    tap("GuildMainRankUI/closeButton");
    EXPECT_FALSE(isOpen("GuildMainRankUI"));

    // A reply without a chief has to undo what the earlier one showed, not merely leave the page
    // as it was.
    receive(U20902{});
    EXPECT_TRUE(isShown("GuildBattleUI/imgVacant"));
    EXPECT_FALSE(isShown("GuildBattleUI/rankButton"));
}

TEST_F(GuildBattle, TheWayInOpensOnlyWhileTheBattleRuns) {
    CommonCtrl::instance->openContainer("BattleGuild");
    settle();
    tap("GuildBattleUI/enterButton");
    EXPECT_FALSE(hasSent<P20900>());
    // ElementsAre also demands that this is the only notice, so one tap must not report twice.
    EXPECT_THAT(notices, ElementsAre(config::lang[CommonTexts::kActivityNotRunning]));
    EXPECT_TRUE(isOpen("GuildBattleUI"));

    runBattle(static_cast<int32_t>(now() + 600));
    tap("GuildBattleUI/enterButton");
    EXPECT_TRUE(hasSent<P20900>());
    // The page closes after the request has gone out, before any scene change has been received.
    settle();
    EXPECT_FALSE(isOpen("GuildBattleUI"));
}

// The scene panel --------------------------------------------------------------------------------------------------

TEST_F(GuildBattle, TheBossShowsWholePercentsAndNoneForAFullHpOfZero) {
    enterBattle();
    ASSERT_TRUE(isOpen("GuildBattleSceneUI"));
    EXPECT_FALSE(isShown("GuildBattleSceneUI/timer")) << "no battle runs";
    EXPECT_FALSE(isEnabled("RolePanelNode/battleStateButton"));

    // The hp share is cut to whole percents: 9 of 1000 is 0.9 and shows 0%, 999 shows 99%. A full
    // hp of 0 must give 0% rather than a division by zero.
    receive(U20905{.base_id = kBoss, .name = "守旗妖将", .hp = 9, .hp_max = 1000});
    EXPECT_EQ(textOf("GuildBattleSceneUI/barNumber"), "0%");
    EXPECT_TRUE(isShown("GuildBattleSceneUI/bossButton"));
    EXPECT_FALSE(isShown("GuildBattleSceneUI/flag_2"));
    receive(U20905{.base_id = kBoss, .name = "守旗妖将", .hp = 999, .hp_max = 1000});
    EXPECT_EQ(textOf("GuildBattleSceneUI/barNumber"), "99%");
    receive(U20905{.base_id = kBoss, .name = "守旗妖将", .hp = 500, .hp_max = 0});
    EXPECT_EQ(textOf("GuildBattleSceneUI/barNumber"), "0%");

    // The button only sends the request to leave. The scene change that follows is played by the
    // test, and that change is what closes the panel and frees the battle state button.
    tap("GuildBattleSceneUI/Button_2");
    EXPECT_TRUE(hasSent<P13014>()) << "the battle leaves without asking";
    changeScene(1001);
    settle();
    EXPECT_FALSE(isOpen("GuildBattleSceneUI"));
    EXPECT_TRUE(isEnabled("RolePanelNode/battleStateButton"));
}

TEST_F(GuildBattle, WhileCarryingOnlyTheOwnFlagCanBeClickedAndTheMonstersComeBackOnceNoFlagIsOut) {
    enterBattle();
    const Int64 self = roleVo().id;
    // The player holds flag 3 and another guild holds flag 2, while flag 4 is not in the list.
    // Hence 3 reads transport, 2 is disabled without a text, and 4 is disabled and reads wait.
    receive(U20916{{{.flag = 3, .rid = self, .gid = kGuildBattleScreensOwnGuild},
                    {.flag = 2, .rid = kOther, .gid = kGuildBattleScreensOtherGuild}}});
    EXPECT_EQ(frameOf("GuildBattleSceneUI/status_text_3"), "text_transport.png");
    EXPECT_FALSE(isEnabled("GuildBattleSceneUI/flag_2"));
    EXPECT_FALSE(isShown("GuildBattleSceneUI/status_text_2"));
    EXPECT_FALSE(isEnabled("GuildBattleSceneUI/flag_4"));
    EXPECT_EQ(frameOf("GuildBattleSceneUI/status_text_4"), "text_wait.png");
    EXPECT_FALSE(isEnabled("GuildBattleSceneUI/monsterButton"));
    EXPECT_TRUE(isShown("GuildBattleSceneUI/completeNode"));
    shot("carrying");
    // A tap on a disabled button throws in this harness, so the exception is the proof that the
    // click is refused.
    EXPECT_THROW(tap("GuildBattleSceneUI/flag_2"), std::exception) << "disabled";

    // The request's type is the number of the flag, whether the player carries it, as here, or
    // hunts its holder, as further down.
    tap("GuildBattleSceneUI/flag_3");
    EXPECT_EQ(sent<P20917>().type, 3);

    // The flag has gone to another guild: the player carries nothing, but the monsters wait until no flag is out.
    receive(U20916{{{.flag = 3, .rid = kOther, .gid = kGuildBattleScreensOtherGuild}, {.flag = 4}}});
    EXPECT_FALSE(isEnabled("GuildBattleSceneUI/monsterButton"));
    EXPECT_EQ(frameOf("GuildBattleSceneUI/status_text_3"), "text_grab.png");
    EXPECT_EQ(frameOf("GuildBattleSceneUI/status_text_4"), "text_grab.png") << "a free flag is one to take";
    // Both taps on flag 3 send the same type, so the first request has to be forgotten for the
    // second check to mean anything.
    peer().clearSent();
    tap("GuildBattleSceneUI/flag_3");
    EXPECT_EQ(sent<P20917>().type, 3);

    // An empty list ends the flag stage: the waiting node takes the place of the complete node and
    // the monsters can be chosen again.
    receive(U20916{});
    EXPECT_TRUE(isShown("GuildBattleSceneUI/waitNode"));
    EXPECT_FALSE(isShown("GuildBattleSceneUI/completeNode"));
    EXPECT_TRUE(isEnabled("GuildBattleSceneUI/monsterButton"));
}

TEST_F(GuildBattle, TheLineOfAFlagsGatheringStandsClearOfTheButtonsThatAimAtTheFlags) {
    enterBattle();
    receive(U20916{{{.flag = 2}, {.flag = 3}, {.flag = 4}}});
    // The bar is put up directly with a text from the monster table, so no gathering has to be
    // played.
    Hud::showGatherBar(config::MonData.gatherDesc.at(37202).desc);
    shot("gathering");
    const engine::Rect line = support::screenRectOf(find("GatherBarNode/barText"));
    for (const std::string_view button : {"flag_2", "flag_3", "flag_4", "monsterButton"}) {
        const std::optional<engine::Rect> drawn = support::inkOf(find(fmt::format("GuildBattleSceneUI/{}", button)));
        // Without a drawn area there would be nothing to compare, so the test stops here instead
        // of passing by accident.
        ASSERT_TRUE(drawn) << button;
        EXPECT_FALSE(line.intersects(*drawn)) << button;
    }
}

TEST_F(GuildBattle, TheDamageRankingPollsUntilAFlagListAndTheRankingsShowOnceBothHaveCome) {
    enterBattle();
    // The full hp of 1000 is the base of the damage shares below: 125 gives 12.50% and 400 gives
    // 40.00%. It has to arrive before the damage ranking is read.
    receive(U20905{.base_id = kBoss, .name = "守旗妖将", .hp = 1000, .hp_max = 1000});
    tap("GuildBattleSceneUI/hurtButton");
    EXPECT_TRUE(hasSent<P20906>());
    // An empty ranking still carries the player's own damage, so the own line is filled while the
    // rows stay hidden behind the noRank node.
    receive(U20907{.hurt_self = 125});
    EXPECT_TRUE(isShown("GuildBattleSceneUI/noRank"));
    EXPECT_FALSE(isShown("GuildBattleSceneUI/hurt_rank_name_1"));
    EXPECT_EQ(textOf("GuildBattleSceneUI/hurt_rank_value_self"), "12.50%");
    peer().clearSent();
    // The first request was cleared, so the count of 1 is a repeat made by the poll without
    // another tap.
    advance(5.2);
    EXPECT_EQ(countSent<P20906>(), 1);

    receive(U20907{.hurt_self = 0, .rank = {{"甲", 400}, {"乙", 300}, {"丙", 200}, {"丁", 100}, {"戊", 50}}});
    EXPECT_FALSE(isShown("GuildBattleSceneUI/noRank"));
    EXPECT_EQ(textOf("GuildBattleSceneUI/hurt_rank_value_1"), "40.00%");
    EXPECT_EQ(textOf("GuildBattleSceneUI/hurt_rank_name_3"), "丙");
    shot("damage");
    receive(U20916{{{.flag = 2, .x = 2000, .y = 1200}}});
    EXPECT_FALSE(isShown("GuildBattleSceneUI/hurtPanel"));
    peer().clearSent();
    // Six seconds is longer than the 5.2 that brought a repeat above, so a poll still running
    // would show up here.
    advance(6);
    EXPECT_FALSE(hasSent<P20906>()) << "a flag list ends the poll";

    // The half for all guilds comes first and must wait; the zone's half then opens the panel.
    // Zone rows fill cur_rank and the others total_rank, where a single entry leaves row 2 hidden.
    receive(U20913{{{.name = "全一", .rank = 1, .score = 90}}});
    EXPECT_FALSE(isShown("GuildBattleSceneUI/rankPanel"));
    receive(U20912{{{.name = "区一", .rank = 1, .score = 50}, {.name = "区二", .rank = 2, .score = 40}}});
    EXPECT_TRUE(isShown("GuildBattleSceneUI/rankPanel"));
    EXPECT_EQ(textOf("GuildBattleSceneUI/cur_rank_2"), "2|区二|40");
    EXPECT_EQ(textOf("GuildBattleSceneUI/total_rank_1"), "1|全一|90");
    EXPECT_FALSE(isShown("GuildBattleSceneUI/total_rank_2"));
    shot("rankings");
    tap("GuildBattleSceneUI/closeRankButton");
    EXPECT_FALSE(isShown("GuildBattleSceneUI/block"));
}

TEST_F(GuildBattle, TheScoreNamesTheNextThresholdAndItsRewards) {
    enterBattle();
    // 3001 has just passed 3000, so the threshold named is 4000, and the three cells show the
    // rewards of that step with their quantities.
    receive(U20909{3001});
    EXPECT_EQ(textOf("GuildBattleSceneUI/currentScore"), "3001");
    EXPECT_THAT(screenText(), HasSubstr("4000"));
    EXPECT_THAT(
        cells("GuildBattleSceneUI/reward_", 3),
        ElementsAre(std::pair{4000204, int64_t{4}}, std::pair{3000402, int64_t{2}}, std::pair{3400002, int64_t{1}}));
    // The guild's score comes in a message of its own and is drawn in a node apart from the
    // player's score.
    receive(U20910{777});
    EXPECT_EQ(textOf("GuildBattleSceneUI/guildScore"), "777");
}

TEST_F(GuildBattle, TheZonesAndFirstGuildsHeldFromBeforeShowAtOnceOnTheNextStay) {
    enterBattle();
    // The player's own zone is told before the list of zones; it decides which row offers no
    // switch, here row 2.
    receive(U20908{2});
    receive(U20919{{{1, 30}, {2, 25}, {3, 10}, {4, 8}, {5, 1}}});
    receive(U20914{"区首", 80});
    tap("GuildBattleSceneUI/switch");
    EXPECT_EQ(textOf("GuildBattleSceneUI/war_zone_1"), "第1战区        30人");
    EXPECT_FALSE(isShown("GuildBattleSceneUI/swtich_2")) << "the player's own zone";
    shot("zones");
    tap("GuildBattleSceneUI/swtich_3");
    // The area sent is the number of the tapped row, and the zone panel closes at once without
    // waiting for a reply.
    EXPECT_EQ(sent<P20920>().area_no, 3);
    EXPECT_FALSE(isShown("GuildBattleSceneUI/warZonePanel"));

    // No zone message is repeated after the return, so the texts checked below can only come from
    // what was kept during the first stay.
    changeScene(1001);
    enterBattle();
    EXPECT_EQ(textOf("GuildBattleSceneUI/areaNum"), config::lang.format(GuildBattleTexts::kZone, 2));
    EXPECT_EQ(textOf("GuildBattleSceneUI/zoneNumberOneName"), "区首");
    EXPECT_FALSE(isShown("GuildBattleSceneUI/allNumberOne"));
}

TEST_F(GuildBattle, TheClocksStopOnTheirLastSecond) {
    runBattle(static_cast<int32_t>(now() + 60));
    enterBattle();
    // The battle ends 60 seconds after the call above, and entering uses up part of that time. The
    // prefix accepts 00:50 to 00:59.
    EXPECT_THAT(textOf("GuildBattleSceneUI/timer"), testing::StartsWith("00:5"));
    // A list with a flag followed by an empty one brings up the waiting stage, whose clock then
    // gets its end from the next message.
    receive(U20916{{{.flag = 2, .rid = kOther, .gid = kGuildBattleScreensOtherGuild}}});
    receive(U20916{});
    receive(U20922{static_cast<uint32_t>(now() + 2)});
    EXPECT_THAT(textOf("GuildBattleSceneUI/waitNode"), HasSubstr("00:02"));
    // 65 seconds outlasts both the 60 of the battle and the 2 of the wait. Each clock keeps its
    // last drawn second, 00:01, and does not go on to 00:00.
    advance(65);
    EXPECT_EQ(textOf("GuildBattleSceneUI/timer"), "00:01");
    EXPECT_THAT(textOf("GuildBattleSceneUI/waitNode"), HasSubstr("00:01"));
    // An end time of 0 leaves the text as it stands.
    receive(U20922{0});
    EXPECT_THAT(textOf("GuildBattleSceneUI/waitNode"), HasSubstr("00:01"));
}

}  // namespace
}  // namespace game
