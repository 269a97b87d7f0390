/*
 * Checks the floors with shared bosses: who may enter and how often, how a boss's death is told
 * and remembered, how rage builds until it sends a player out, and what a reset of the entries
 * costs. Players enter through the client's own requests, but positions, levels and health are set
 * directly to keep the fights short. Maps and fights change while the server ticks, so a request
 * is followed by a short advance before its effect is read. Prices, periods and amounts come from
 * the same tables that the server uses.
 */
#include "data/cfg/JindiBossData.h"
#include "data/proto/proto_316.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kGold = 1;
constexpr int kFloorTwoMap = 2502;
constexpr int kFloorTwoLevel = 601;

class ServerJindi : public BossTest {
protected:
    /// On floor 2, its scene started.
    GameClient onFloorTwo(const std::string& name) {
        GameClient client = at(name, kFloorTwoLevel);
        into(client, P31602{.floor = 2});
        return client;
    }
    /// Puts the player beside a point of the floor, as if it had walked there.
    void walkTo(GameClient& client, engine::Vec2 at) {
        // Entering the map anew at the point places the player, and P13002 then starts its scene,
        // as a client does after a change of map.
        fights().enter(client.session(), kFloorTwoMap, at);
        client.send(P13002{});
        advance(0.1);
    }
    // The id has to belong to a creature on this floor, since the find is dereferenced as it is.
    // The reference points into the land's own container, so use it at once and do not keep it
    // over a tick.
    Creature& creature(Int64 id) {
        auto& creatures = world().land(kFloorTwoMap).creatures();
        return *std::ranges::find(creatures, id, &Creature::id);
    }
};

TEST_F(ServerJindi, AFloorTakesTheLevelAndAnEntryOfTheDay) {
    GameClient ann = enter("安");
    // One level below what the floor asks, so the same request succeeds after a rise of a single
    // level.
    roles().setLevel(ann.session(), kFloorTwoLevel - 1);
    ann.send(P31602{.floor = 2});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap) << "below the floor's level";
    ann.send(P31602{.floor = 7});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap) << "no such floor";

    roles().setLevel(ann.session(), kFloorTwoLevel);
    ann.send(P31602{.floor = 2});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFloorTwoMap);
    EXPECT_EQ(ann.take<U31606>().floor, 2);
    const auto bosses = ann.takeAll<U31603>();
    ASSERT_EQ(bosses.size(), 2U);
    EXPECT_EQ(bosses[0].floor, 2);
    EXPECT_EQ(bosses[0].end_time, 0U) << "standing";
    // Two entries are left after the first. The loop below uses them, and the fourth attempt of
    // the day leaves the player on the field.
    EXPECT_EQ(ann.takeAll<U31608>().back().count, 2);
    // Its scene starting again, as after a login on the floor, tells it the floor again.
    ann.send(P13002{});
    advance(0.1);
    EXPECT_EQ(ann.takeAll<U31606>().back().floor, 2);

    // Two more entries use up the day.
    for (int entry = 0; entry < 2; ++entry) {
        // P13014 takes the player off the floor, so that the next P31602 is a new entry and not a
        // request from within.
        ann.send(P13014{});
        advance(0.1);
        ann.send(P31602{.floor = 2});
        advance(0.1);
    }
    ann.send(P13014{});
    advance(0.1);
    ann.send(P31602{.floor = 2});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap);
}

TEST_F(ServerJindi, TwoPlayersFightOneBossWhoseDeathIsToldAndKeptInItsHistory) {
    GameClient ann = onFloorTwo("安");
    GameClient bo = onFloorTwo("波");
    // The fight found under 201 is the one that the client knows as floor 2, id 1.
    BossFight* fight = fights().find(kFloorTwoMap, 201);
    ASSERT_NE(fight, nullptr);
    walkTo(ann, fight->spec.at);
    // Drops the boss states told at the entry, so that the next U31603 the second player reads is
    // the news of the death.
    bo.takeAll<U31603>();
    // With one point of health left the first stroke that lands kills, whatever the role's attack
    // is.
    creature(fight->creatureId).hp = 1;
    strike(ann, fight->creatureId, 5000);
    advance(1.1);

    ASSERT_FALSE(fight->isAlive());
    const U31603 told = bo.take<U31603>();
    EXPECT_EQ(told.floor, 2);
    EXPECT_EQ(told.id, 1);
    // The end time that a client shows is the moment when the boss stands again, and the full list
    // further down must give the same one.
    EXPECT_EQ(told.end_time, fight->respawnsAt);
    EXPECT_GT(ann.takeAll<U31605>().back().rage, 0) << "a kill raises the killer's rage";

    bo.send(P31600{});
    const U31601 list = bo.take<U31601>();
    const auto boss =
        std::ranges::find_if(list.list, [](const RealmBossEntry& e) { return e.floor == 2 && e.id == 1; });
    ASSERT_NE(boss, list.list.end());
    EXPECT_EQ(boss->end_time, fight->respawnsAt);
    ASSERT_EQ(boss->kill_his.size(), 1U);
    EXPECT_EQ(boss->kill_his[0].name, "安");
}

TEST_F(ServerJindi, AFullRageSendsThePlayerBackToTheFieldAfterThePunishment) {
    GameClient ann = onFloorTwo("安");
    const auto& settings = config::JindiBossData.DATA1;
    // Staying raises the rage each period; a bar short of full is only told.
    advance(settings.timer_rage_time.value + 0.5);
    // Half a second more than one period has passed, so the rage has been raised once.
    const auto timed = ann.takeAll<U31605>();
    ASSERT_FALSE(timed.empty());
    EXPECT_EQ(timed.back().rage, settings.timer_rage.value);

    // The monsters of the floor stand, and each kill adds to the rage until the bar is full.
    roles().set(ann.session(), "dmg", 100000000);
    int rage = timed.back().rage;
    // Both loops are bounded, so a floor without monsters or a rage that stands still fails the
    // test instead of hanging it: at most 100 kills, and up to 120 seconds of waiting for a
    // monster.
    for (int kill = 0; kill < 100 && rage < 100; ++kill) {
        Creature* monster = nullptr;
        for (int wait = 0; !monster && wait < 120; ++wait) {
            for (Creature& each : world().land(kFloorTwoMap).creatures()) {
                // The integer division picks the rows 43200 to 43299 and leaves out the other
                // creatures of the floor, such as its bosses and those without a row.
                if (each.isPresent() && each.row && each.row->id / 100 == 432) monster = &each;
            }
            if (!monster) advance(1);  // until one comes back
        }
        ASSERT_NE(monster, nullptr);
        walkTo(ann, monster->position);
        monster->hp = 1;
        ann.send(P14000{.skill_id = kFirstStroke, .targets = {{monster->id}}});
        advance(0.1);
        const auto told = ann.takeAll<U31605>();
        ASSERT_FALSE(told.empty()) << "each kill is told";
        // The last step is cut at 100: if a kill were worth 10, a rage of 95 would be told as 100
        // and not as 105.
        EXPECT_EQ(told.back().rage, std::min(rage + settings.mon_rage.value, 100));
        rage = told.back().rage;
    }
    EXPECT_EQ(rage, 100);
    const U31610 punishment = ann.take<U31610>();
    EXPECT_EQ(punishment.time, server().now() + static_cast<uint32_t>(settings.punish_time.value));
    // One second before the end the player is still on the floor. The two seconds after it carry
    // the clock one second past the end, so the return is pinned between the two checks.
    advance(settings.punish_time.value - 1);
    EXPECT_EQ(mapOf(ann), kFloorTwoMap);
    advance(2);
    EXPECT_EQ(mapOf(ann), kFieldMap);
    // The punishment clears the bar, so the player does not come back to the floor with a full
    // one.
    ann.send(P31604{});
    EXPECT_EQ(ann.take<U31605>().rage, 0);
}

TEST_F(ServerJindi, ResetsAreBoundByTheVipAllowanceAndPaidInGold) {
    GameClient ann = enter("安");
    ann.send(P31607{});
    const U31608 entries = ann.take<U31608>();
    EXPECT_EQ(entries.reset, 0);
    // Row 0 is the allowance of VIP 0, the standing of a new role.
    const int allowed = config::JindiBossData.DATA5.at(0).count;
    const int64_t price = config::JindiBossData.resetRow(1)->loss.front().num;
    // Bound gold counts towards the price, and goes first.
    roles().set(ann.session(), "assets_gold_bind", price / 2);
    // Half the price is bound and the rest is one short. For a price of 51 that is 25 and 25, so
    // 50 in all; one more gold makes it exact, and both balances end at 0.
    roles().set(ann.session(), "assets_gold", price - price / 2 - 1);
    ann.send(P31609{});
    EXPECT_TRUE(ann.takeAll<U31608>().empty()) << "not enough gold";
    roles().add(ann.session(), "assets_gold", 1);
    ann.send(P31609{});
    EXPECT_EQ(ann.take<U31608>().reset, 1);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold_bind"), 0);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 0);

    // Gold is plentiful from here on, so the refusal after the loop can come from the allowance
    // alone.
    bag().give(ann.session(), {{kGold, 1, 100000}});
    // The first reset was paid above, so the count goes on from 2 up to the allowed number.
    for (int reset = 2; reset <= allowed; ++reset) {
        ann.send(P31609{});
        EXPECT_EQ(ann.take<U31608>().reset, reset);
    }
    ann.send(P31609{});
    EXPECT_TRUE(ann.takeAll<U31608>().empty()) << "beyond the allowance of VIP 0";
}

}  // namespace
}  // namespace devserver
