/*
 * Checks the role's rebirths: the furnace's timed experience, the dungeon that leads from one step
 * to the next, the level cap before each rebirth, and the retrieval of missed points for gold. The
 * fixture reads the dungeon and the level of each step from the config and clears a dungeon by
 * reporting kills to the fight feature. The step, the level and the experience depend on each
 * other, so the tests set the level before they clear a dungeon and read all three back
 * afterwards.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/cfg/AttrData.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/LevStepData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_207.h"
#include "devserver/fight/FightFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerRebirth : public WorldTest {
protected:
    U20709 state(GameClient& client) {
        // States queued by earlier requests are dropped first, so that the one returned answers
        // this request and shows the present step.
        client.takeAll<U20709>();
        client.send(P20708{});
        return client.take<U20709>();
    }
    static int dungeonOf(int step) { return config::LevStepData.DATA3.at(step).dun_id; }
    static int levelOf(int step) {
        for (const auto& row : config::DungeonData.dungeon.at(config::kRebirthDungeon)) {
            // The condition holds a step and a level within it: a target of 1 with a target_value
            // of 50 means level 150.
            if (row.id == dungeonOf(step)) return row.conds.front().target * 100 + row.conds.front().target_value;
        }
        return 0;
    }
    /// Enters the dungeon, waits out its start and fells its monsters.
    void clear(GameClient& client, int id) {
        client.send(P13501{.id = fit(id)});
        // A failure here leaves only this helper; the calling test runs on and will fail again at
        // its own checks.
        ASSERT_EQ(client.take<U13518>().res, 1);
        advance(4);
        // Only the id is given, so the rows of every dungeon type are searched. The id must be in
        // the table, since the row is read below without a check.
        const config::DungeonRow* row = nullptr;
        for (const auto& [type, rows] : config::DungeonData.dungeon) {
            for (const auto& each : rows) {
                if (each.id == id) row = &each;
            }
        }
        const config::MonsterRow& monster = config::MonData.monster.at(row->mon_show.id);
        // The kills are reported without a fight, and six of them have to cover what the dungeon
        // asks for.
        for (int i = 0; i < 6; ++i) server().feature<FightFeature>().killed(client.session(), monster);
        advance(0.1);
    }
};

TEST_F(ServerRebirth, TheFurnaceGivesItsExperienceOnlyOnceItsIntervalHasRunAndWhileCollectionsAreLeft) {
    GameClient client = enter("甲");
    const U20709 first = state(client);
    EXPECT_EQ(first.step, 0);
    EXPECT_EQ(first.count, 3);
    ASSERT_LE(first.exp_ts, server().now()) << "the first collection of a role is ready";

    const int64_t before = roles().get(client.session(), "assets_exp") + roles().get(client.session(), "role_lev");
    client.send(P20710{.type = 1});
    const U20709 after = client.take<U20709>();
    EXPECT_EQ(after.count, 2);
    // The time can be compared exactly because the server's clock does not move between the
    // request and this check.
    EXPECT_EQ(after.exp_ts, server().now() + static_cast<uint32_t>(config::LevStepData.DATA4.exp_intv.value));
    EXPECT_GT(roles().get(client.session(), "assets_exp") + roles().get(client.session(), "role_lev"), before);

    client.send(P20710{.type = 1});
    EXPECT_TRUE(client.takeAll<U20709>().empty()) << "refused before its time";
    // Two collections are left of the three, and each needs a full interval before it.
    for (int i = 0; i < 2; ++i) {
        skip(config::LevStepData.DATA4.exp_intv.value);
        client.send(P20710{.type = 1});
        advance(0.1);
    }
    EXPECT_EQ(state(client).count, 0);
    // The interval has run once more, so only the used-up count can refuse the next request.
    skip(config::LevStepData.DATA4.exp_intv.value);
    client.send(P20710{.type = 1});
    EXPECT_TRUE(client.takeAll<U20709>().empty()) << "refused with none left";
}

TEST_F(ServerRebirth, OnlyTheDungeonOfTheRolesStepAtItsLevelLeadsToTheNextStep) {
    GameClient client = enter("乙");
    client.send(P13501{.id = fit(dungeonOf(0))});
    EXPECT_EQ(client.take<U13518>().res, 0) << "below its level";

    // This level is enough for the second dungeon, so the refusal that follows can only come from
    // the role still being at step 0.
    roles().setLevel(client.session(), levelOf(1));
    client.send(P13501{.id = fit(dungeonOf(1))});
    EXPECT_EQ(client.take<U13518>().res, 0) << "another step's";

    clear(client, dungeonOf(0));
    EXPECT_EQ(state(client).step, 1);
    advance(15);  // the result's time, after which the role is sent out
    clear(client, dungeonOf(1));
    EXPECT_EQ(state(client).step, 2);
}

// The level writes the step (101 is step 1's first level), and every screen but the rebirth tab reads the step there.
TEST_F(ServerRebirth, ARebirthTakesTheLevelIntoTheNewStepSoThatTheLevelAndTheStepAgree) {
    GameClient client = enter("丁");
    const uint8_t levelKey = fit(config::AttrData.mapping.at("role_lev").number);
    for (int step = 0; step < 2; ++step) {
        roles().setLevel(client.session(), levelOf(step));
        // Setting the level may report changes too; they are dropped so that the list below holds
        // only what the rebirth sent.
        client.takeAll<U12001>();
        clear(client, dungeonOf(step));
        const int reborn = step + 1;
        EXPECT_EQ(state(client).step, reborn);
        const int64_t level = roles().get(client.session(), "role_lev");
        // The first rebirth has to end at level 101 and the second at 201.
        EXPECT_EQ(level, reborn * 100 + 1) << "the first level of the new step";
        EXPECT_EQ(config::RoleLevData.stepOf(level), reborn);
        std::vector<uint32_t> told;
        for (const U12001& change : client.takeAll<U12001>()) {
            for (const Attr32& attribute : change.attrs_32) {
                if (attribute.key == levelKey) told.push_back(attribute.val);
            }
        }
        EXPECT_THAT(told, testing::Contains(static_cast<uint32_t>(level))) << "the client hears of it";
        advance(15);  // the result's time, after which the role is sent out
    }
}

TEST_F(ServerRebirth, TheLevelStopsWhereTheNextRebirthIsDueAndTheKeptExperienceCountsAfterIt) {
    GameClient client = enter("丙");
    Session& role = client.session();
    const auto level = [&] { return static_cast<int>(roles().get(role, "role_lev")); };
    const auto lev = [&](int wanted) {
        const std::string word = std::to_string(wanted);
        return (*server().findGmCommand("lev"))(role, {"lev", word});
    };
    const int cap = levelOf(0);
    ASSERT_GT(cap, 1);
    ASSERT_LT(cap, config::RoleLevData.max_lev);
    EXPECT_EQ(lev(cap - 1), "等级已设置");
    EXPECT_EQ(level(), cap - 1);
    // The command goes as far as it can: 50 levels too many still bring the role to the cap, with
    // a different answer.
    EXPECT_NE(lev(cap + 50), "等级已设置") << "the console says where it stopped";
    EXPECT_EQ(level(), cap);

    // Experience past the cap fills the next level's bar and no more, and the console says so.
    const auto exp = [&](int64_t amount) {
        const std::string word = std::to_string(amount);
        return (*server().findGmCommand("exp"))(role, {"exp", word});
    };
    // With a bar of 1000, the three commands below ask for 500, 10000 and 1. The first is kept
    // whole, the second only up to the 500 still missing, and the third adds nothing, so each gets
    // its own answer or amount.
    const int64_t full = config::RoleLevData.lev.at(cap).exp;
    EXPECT_EQ(exp(full / 2), fmt::format("经验已增加，等级已达{}，转世后方可继续提升", cap));
    EXPECT_EQ(roles().get(role, "assets_exp"), full / 2);
    EXPECT_EQ(exp(10 * full), fmt::format("经验已增加，等级已达{}，转世后方可继续提升", cap)) << "a part is kept";
    EXPECT_EQ(level(), cap);
    EXPECT_EQ(roles().get(role, "assets_exp"), full);
    EXPECT_EQ(exp(1), fmt::format("等级已达{}且经验已满，转世后方可继续获得经验", cap)) << "nothing was added";
    EXPECT_EQ(roles().get(role, "assets_exp"), full);

    clear(client, dungeonOf(0));
    ASSERT_EQ(state(client).step, 1);
    EXPECT_GT(level(), cap) << "the full bar counts once the rebirth is done";
    // Far more than the next step needs, so the level must stop at the cap of the second rebirth.
    roles().gainExp(role, 1'000'000'000'000);
    EXPECT_EQ(level(), levelOf(1));
}

TEST_F(ServerRebirth, TheRetrievalIsPaidWithGoldAndTheLuckyTasksCountTheDaysDungeons) {
    restart(0, /*veteran=*/true);
    GameClient client = enter("丙");
    client.send(P20703{});
    const uint32_t missed = client.take<U20704>().value;
    ASSERT_GT(missed, 0u);
    const int64_t level = roles().get(client.session(), "role_lev");
    const int step = state(client).step;
    EXPECT_EQ(step, config::RoleLevData.stepOf(level)) << "a veteran is reborn as often as its level's step says";
    // The veteran must have at least one rebirth, because the lookup for a step of -1 would throw.
    EXPECT_LE(levelOf(step - 1), level) << "the rebirths it has had, its level allows";
    EXPECT_GT(levelOf(step), level) << "and the next asks for more";

    // Rounds up, so that a begun portion costs a whole gold: 250 missed points at 100 a gold give
    // (250 + 99) / 100 = 3.
    const int64_t price =
        (missed + config::LevStepData.DATA4.find_val.value - 1) / config::LevStepData.DATA4.find_val.value;
    // One gold short of the price, with the bound gold emptied so that it cannot fill the gap.
    roles().set(client.session(), "assets_gold", price - 1);
    roles().set(client.session(), "assets_gold_bind", 0);
    client.send(P20705{});
    client.send(P20703{});
    EXPECT_EQ(client.take<U20704>().value, missed) << "short of gold";
    // One bound gold closes the gap, so the payment has to draw on both kinds and leaves neither.
    roles().set(client.session(), "assets_gold_bind", 1);
    client.send(P20700{});
    // The points are read before the retrieval, as the later sums build on them.
    const uint32_t before = client.takeAll<U20701>().back().value;
    client.send(P20705{});
    client.send(P20703{});
    EXPECT_EQ(client.takeAll<U20704>().back().value, 0u);
    EXPECT_EQ(client.takeAll<U20701>().back().value, before + missed) << "the points go to the beauty line";
    EXPECT_EQ(roles().get(client.session(), "assets_gold") + roles().get(client.session(), "assets_gold_bind"), 0);

    client.send(P20706{});
    const U20707 lucky = client.take<U20707>();
    ASSERT_EQ(lucky.list.size(), config::LevStepData.DATA1.size());
    for (const auto& entry : lucky.list) EXPECT_EQ(entry.count, 0) << int{entry.id};

    // An advancement dungeon counts for its lucky task, whose points go to the beauty line.
    constexpr int kMountDungeon = 1;
    constexpr int kAdvancementTask = 3;
    // Older states are dropped, so that a state found after the dungeon must come from the
    // dungeon.
    client.takeAll<U20701>();
    clear(client, kMountDungeon);
    client.send(P20706{});
    const U20707 after = client.take<U20707>();
    const auto task = std::ranges::find(after.list, kAdvancementTask, &LuckyTaskProgress::id);
    ASSERT_NE(task, after.list.end());
    EXPECT_EQ(task->count, 1);
    const auto lines = client.takeAll<U20701>();
    ASSERT_FALSE(lines.empty());
    // The total carries both additions, first the retrieved points and then the value of the one
    // task counted.
    EXPECT_EQ(lines.back().value, before + missed + config::LevStepData.DATA1.at(kAdvancementTask).value);
}

}  // namespace
}  // namespace devserver
