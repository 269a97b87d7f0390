/*
 * Feeds the guild battle controller hand-made server messages and checks what it decides from
 * them. The fixture tests cover the goal picked from a flag list, whether aiming at a target asks
 * the server or starts automatic battle at once, and when the two halves of the rankings go out as
 * one event. The controller keeps state between messages, so their order is part of the input
 * there. The plain tests need no running game and check lookups: wings, score thresholds and
 * percentages.
 */
#include "data/cfg/GuildWarData.h"
#include "data/proto/proto_209.h"
#include "game/guild/battle/GuildBattleCtrl.h"
#include "game/guild/battle/GuildBattleEvent.h"
#include "game/guild/battle/GuildBattleSceneInfo.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "sys/EventManager.h"

namespace game {
namespace {

using namespace proto;
using Kind = GuildBattleHang::Type;

constexpr Int64 kOwnGuild{7, 1};
constexpr Int64 kGuildBattleCtrlOtherGuild{7, 2};
constexpr Int64 kMate{9, 1};
constexpr Int64 kRival{9, 2};

class GuildBattleRules : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The flag lists below use this id as gid for the player and the mate; it is what
        // separates a flag to escort from one to hunt.
        setAttr("guild_id", kOwnGuild);
    }
    static GuildBattleCtrl& ctrl() { return *GuildBattleCtrl::instance; }
};

TEST_F(GuildBattleRules, TheGoalIsTheOwnFlagElseTheLastFreeOrHuntedElseTheGuildsFirst) {
    const Int64 self = roleVo().id;
    using Flag = U20916::Flag;
    const Flag mine2{.flag = 2, .rid = self, .gid = kOwnGuild};
    const Flag mate2{.flag = 2, .rid = kMate, .gid = kOwnGuild};
    const Flag mate4{.flag = 4, .rid = kMate, .gid = kOwnGuild};
    const Flag rival3{.flag = 3, .rid = kRival, .gid = kGuildBattleCtrlOtherGuild};
    const Flag free2{.flag = 2, .mon_id = {3, 3}, .x = 100, .y = 200};
    struct Case {
        std::vector<Flag> list;
        std::optional<std::pair<Kind, int>> goal;
    };
    // The own flag beats a rival's. Without one, the last free or rival flag wins, so {free2,
    // rival3} gives Grab 3 and {rival3, free2} gives Gather 2; a mate's flag does not displace it.
    // With mates only, the first counts, hence Convoy 2.
    const Case cases[] = {
        {{rival3, mine2}, std::pair{Kind::Transport, 2}},
        {{mate2, rival3}, std::pair{Kind::Grab, 3}},
        {{rival3, mate2}, std::pair{Kind::Grab, 3}},
        {{mate2, mate4}, std::pair{Kind::Convoy, 2}},
        {{free2, rival3}, std::pair{Kind::Grab, 3}},
        {{rival3, free2}, std::pair{Kind::Gather, 2}},
        {{}, std::nullopt},
    };
    for (const Case& each : cases) {
        receive(U20916{each.list});
        const auto goal = ctrl().getFlagInfo();
        ASSERT_EQ(goal.has_value(), each.goal.has_value());
        if (!goal) continue;
        EXPECT_EQ(goal->type, each.goal->first);
        EXPECT_EQ(goal->flag, each.goal->second);
    }
    receive(U20916{{free2}});
    EXPECT_EQ(ctrl().getFlagInfo()->pos, (engine::Vec2{100, 200}));
}

TEST_F(GuildBattleRules, AFreeFlagStartsTheFightAtOnceAndAReplyServesTheLatestRequest) {
    receive(U20905{.base_id = 10107, .name = "首领", .hp = 10, .hp_max = 10});
    receive(U20916{{{.flag = 3, .mon_id = {3, 3}}}});
    // Flag 3 is free in the list just received, so no position is requested even though the kind
    // passed is Grab.
    ctrl().sendPosInfo(3, Kind::Grab);
    EXPECT_FALSE(hasSent<P20917>());
    EXPECT_TRUE(OperateCtl::instance->isHang());

    // Flag 3 is still free here, yet Boss and Monster ask the server, with types 1 and 0.
    ctrl().sendPosInfo(1, Kind::Boss);
    EXPECT_EQ(sent<P20917>().type, 1);
    receive(U20918{1500, 900});
    EXPECT_TRUE(OperateCtl::instance->isHang());
    ctrl().sendPosInfo(0, Kind::Monster);
    EXPECT_EQ(sent<P20917>().type, 0);
}

TEST_F(GuildBattleRules, TheRankingsGoOutOnceWhicheverHalfComesSecond) {
    std::vector<std::string> fired;
    sys::Scope scope;
    scope.listen(GuildBattleEvent::RANK_INFO, [&](const U20912& zone, const U20913& all) {
        fired.push_back(zone.rank.at(0).name + all.rank.at(0).name);
    });
    // One half alone fires nothing; 区 completes the pair and uses it up. Then 甲 waits, 乙 replaces
    // it, and 丙 completes the second pair as "乙丙".
    receive(U20913{{{.name = "全"}}});
    receive(U20912{{{.name = "区"}}});
    receive(U20912{{{.name = "甲"}}});
    receive(U20912{{{.name = "乙"}}});
    receive(U20913{{{.name = "丙"}}});
    EXPECT_THAT(fired, testing::ElementsAre("区全", "乙丙"));
}

TEST(GuildBattleTables, WingsAndTheNextScoreReward) {
    for (const auto& [status, wing] : {std::pair{2, 4802}, {4, 4801}, {8, 4803}, {3, 0}, {0, 0}}) {
        EXPECT_EQ(BattleStatus::getBattleWing(status), wing) << status;
    }
    config::GuildWarTables table;
    for (int key = 1000; key <= 8000; key += 1000) table.DATA1[key] = {};
    // The lowest key not below the score is chosen: 1000 stays at 1000, 1001 moves on to 2000.
    // Past the last key, as with 9500, the last row is kept.
    for (const auto& [score, key] : {std::pair{0, 1000}, {1000, 1000}, {1001, 2000}, {7999, 8000}, {9500, 8000}}) {
        EXPECT_EQ(table.nextScoreGain(score)->first, key) << score;
    }
    EXPECT_EQ(config::GuildWarTables{}.nextScoreGain(5), nullptr);
}

TEST(GuildBattleTables, SharesOfTheBossTakeNoneForAFullHpOfZero) {
    EXPECT_EQ(GuildBattleSceneInfo::hurtShare(125, 1000), "12.50%");
    EXPECT_EQ(GuildBattleSceneInfo::hurtShare(125, 0), "0.00%");
    // Percentages round down: 9 of 1000 is 0.9 and gives 0, 999 gives 99.
    EXPECT_EQ(GuildBattleSceneInfo::hpPercent(9, 1000), 0);
    EXPECT_EQ(GuildBattleSceneInfo::hpPercent(999, 1000), 99);
    EXPECT_EQ(GuildBattleSceneInfo::hpPercent(5, 0), 0);
    // This hp times 100 does not fit in 32 bits, so the result needs wider arithmetic.
    EXPECT_EQ(GuildBattleSceneInfo::hpPercent(UINT32_MAX, UINT32_MAX), 100);
}

}  // namespace
}  // namespace game
