/*
 * Takes the garden activity from its start to its payout: entry, identities, timed experience,
 * stakes on turns, rewards and the way back to the field. A run is started by console command
 * before anyone enters, and the tests then skip through it by the lengths in the config table.
 * Most checks compare the queued U20804 states, where a refused stake shows as no state at all.
 */
#include <map>

#include <gmock/gmock.h>

#include "data/cfg/MonData.h"
#include "data/cfg/PantaoData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_208.h"
#include "devserver/world/TravelFeature.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

/// The garden's activity of the schedule.
constexpr int kGardenActivity = 3;
/// Paid for right and wrong guesses alike.
constexpr int kRewardItem = 3010002;

class ServerPantao : public GmBossTest {
protected:
    static int garden() { return config::PantaoData.other.map.value.map_id; }
    // The identity must be in the table, as the found row is read without a check. A turn below 1
    // marks an identity that does not fight.
    static int turnOf(int identity) { return config::PantaoData.findIdentity(identity)->turn; }

    void startRun() {
        guest.send(P10102{.cmd = "act " + std::to_string(kGardenActivity)});
        // The command's reply is taken off the queue before the run is given a second to begin.
        guest.take<U10103>();
        advance(1);
    }
    void enterGarden(GameClient& client) {
        into(client, P20800{});
        advance(0.1);
    }
    // Empties the queue and keeps the newest state, so a later check for an empty queue sees only
    // what came after this call. At least one state must be waiting.
    U20804 lastState(GameClient& client) { return client.takeAll<U20804>().back(); }

    GameClient guest = at("赴宴人", 120);
};

TEST_F(ServerPantao, EntryIsRefusedOutsideTheRunAndBelowTheFunctionsLevel) {
    // The day's garden runs from noon, the hour at which these tests start; an hour later it is over.
    skip(3600);
    advance(1);
    into(guest, P20800{});
    EXPECT_EQ(mapOf(guest), kFieldMap) << "no run";
    startRun();
    // The run is on by now, so only the level of 50 can keep this player out.
    GameClient young = at("少年", 50);
    into(young, P20800{});
    EXPECT_EQ(mapOf(young), kFieldMap);
    enterGarden(guest);
    EXPECT_EQ(mapOf(guest), garden());
    EXPECT_EQ(guest.take<U20809>().list.size(), config::PantaoData.other.mon.value.size())
        << "the six platforms on arrival";

    into(guest, P13014{});
    EXPECT_EQ(mapOf(guest), kFieldMap) << "back where it came from";
}

TEST_F(ServerPantao, AnIdentityThatFightsHasOneHolderARun) {
    startRun();
    // Each guest keeps its identity for the run, whether or not it stays.
    std::map<int, int> holders;
    // Identities run from 1 to 8, so twelve guests cannot all differ: at least four must share one
    // that is already taken, and those may only be identities that do not fight.
    for (int i = 0; i < 12; ++i) {
        GameClient other = at(fmt::format("赴宴人{}", i), 120);
        enterGarden(other);
        other.send(P20801{});
        const int identity = other.take<U20802>().id;
        if (turnOf(identity) >= 1) ++holders[identity];
    }
    EXPECT_FALSE(holders.empty());
    for (const auto& [identity, count] : holders) EXPECT_EQ(count, 1) << "identity " << identity;
}

TEST_F(ServerPantao, TheGardenGrantsExperienceAndMoreAfterAPlatform) {
    startRun();
    enterGarden(guest);
    guest.takeAll<U20808>();
    // One second past the interval makes sure that a grant has fallen due.
    skip(config::PantaoData.other.exp_gap.value + 1);
    const std::vector<U20808> grants = guest.takeAll<U20808>();
    ASSERT_FALSE(grants.empty());
    const int64_t plain = static_cast<int64_t>(grants.back().exp);
    EXPECT_GT(plain, 0);

    // The gathering is reported straight to the feature, without walking to a platform and waiting
    // there.
    server().feature<TravelFeature>().gathered(guest.session(), config::MonData.monster.at(34001));
    skip(config::PantaoData.other.exp_gap.value + 1);
    const int64_t lifted = static_cast<int64_t>(guest.takeAll<U20808>().back().exp) - plain;
    // sit_add counts in thousandths. With a plain grant of 1000 and a sit_add of 500, the next
    // grant has to be 2500: lifted is then 1500, which is 1000 + 1000 * 500 / 1000.
    EXPECT_EQ(lifted, plain + plain * config::PantaoData.other.sit_add.value / 1000);
}

TEST_F(ServerPantao, AStakeGoesOnceATurnAndOnlyOnATurnNotYetOver) {
    startRun();
    enterGarden(guest);
    guest.send(P20801{});
    advance(0.1);
    const U20802 identity = guest.take<U20802>();
    EXPECT_GE(identity.id, 1);
    EXPECT_LE(identity.id, 8);
    EXPECT_GE(identity.weekday, 1);
    EXPECT_LE(identity.weekday, 7);

    guest.send(P20803{});
    advance(0.1);
    EXPECT_EQ(lastState(guest).turn, 1);

    // Identity 3 fights in turn 2, as the last line of this test confirms, so its stake is taken
    // while turn 1 still runs.
    guest.send(P20805{.id = 3});
    advance(0.1);
    ASSERT_EQ(lastState(guest).guess.size(), 1u) << "a turn to come takes a stake";
    // Identity 4 fights in the same turn as 3, so this is a second stake on turn 2 and not a stake
    // on another turn.
    guest.send(P20805{.id = 4});
    advance(0.1);
    EXPECT_TRUE(guest.takeAll<U20804>().empty()) << "one stake a turn";
    guest.send(P20805{.id = 9});
    guest.send(P20805{.id = 7});
    advance(0.1);
    EXPECT_TRUE(guest.takeAll<U20804>().empty()) << "no identity, and a bystander, are refused";

    // This carries the run past the end of turn 1; the state arrives without being asked for and
    // lists that one result.
    skip(601);
    const U20804 second = lastState(guest);
    EXPECT_EQ(second.turn, 2) << "every player in the garden hears of the next turn";
    ASSERT_EQ(second.list.size(), 1u);
    EXPECT_EQ(second.list[0].turn, 1);
    EXPECT_FALSE(second.list[0].name1.empty());
    guest.send(P20805{.id = 1});
    advance(0.1);
    EXPECT_TRUE(guest.takeAll<U20804>().empty()) << "turn 1 is over";
    EXPECT_EQ(turnOf(3), 2);
}

TEST_F(ServerPantao, TheEndPaysEachGuessByItsTurnsPowersAndTakesTheStayersBack) {
    startRun();
    enterGarden(guest);
    // Both stakes are taken because they fall on different turns, identity 1 on turn 1 and
    // identity 4 on turn 2.
    guest.send(P20805{.id = 1});
    guest.send(P20805{.id = 4});
    advance(0.1);
    const int64_t before = bag().count(guest.session(), kRewardItem);
    // Stops just short of the end, when both results are known but nothing has been paid yet.
    skip(config::PantaoData.other.last_time.value - 10);
    advance(1);
    guest.send(P20803{});
    advance(0.1);
    const U20804 state = lastState(guest);
    ASSERT_EQ(state.turn, 3);
    ASSERT_EQ(state.list.size(), 2u);

    // A guess is right for the side of higher power, and for both sides of equal power.
    config::Gains expected;
    for (const auto& [turn, staked] : {std::pair{1, 1}, std::pair{2, 4}}) {
        const U20804::Result& result = state.list[static_cast<size_t>(turn - 1)];
        // fc1 is the power of the turn's first identity in the table and fc2 that of the other, so
        // the staked side has to be found before the powers are compared.
        const bool first = staked == config::PantaoData.identitiesOf(turn)[0]->id;
        // For a stake on the second side, powers of 500 and 700 make the guess right, 700 and 500
        // make it wrong, and 600 and 600 make it right.
        const bool right = result.fc1 == result.fc2 || (first ? result.fc1 > result.fc2 : result.fc2 > result.fc1);
        const config::Gains& paid =
            right ? config::PantaoData.other.stake_success_list.value : config::PantaoData.other.stake_fail_list.value;
        // Gains are appended turn by turn and never merged, because the record is compared with
        // this list entry by entry.
        expected.insert(expected.end(), paid.begin(), paid.end());
    }
    skip(12);
    advance(1);
    const U20807 result = guest.take<U20807>();
    ASSERT_EQ(result.list.size(), expected.size());
    // The item may appear once for each guess, so its amounts are summed before the bag is
    // checked.
    int64_t rewardItems = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.list[i].base_id, static_cast<uint32_t>(expected[i].base_id)) << i;
        EXPECT_EQ(static_cast<int64_t>(result.list[i].quantity), expected[i].num) << i;
        if (expected[i].base_id == kRewardItem) rewardItems += expected[i].num;
    }
    EXPECT_EQ(bag().count(guest.session(), kRewardItem), before + rewardItems) << "what the record lists is given";
    // The end pays at once but leaves the players standing in the garden; they are taken back only
    // within the next 26 seconds.
    EXPECT_EQ(mapOf(guest), garden());
    skip(25);
    advance(1);
    EXPECT_EQ(mapOf(guest), kFieldMap);
}

TEST_F(ServerPantao, APlayerWhoLeftIsPaidWithoutTheRecord) {
    startRun();
    enterGarden(guest);
    guest.send(P20805{.id = 1});
    advance(0.1);
    into(guest, P13014{});
    const int64_t before = bag().count(guest.session(), kRewardItem);
    skip(config::PantaoData.other.last_time.value + 2);
    advance(1);
    EXPECT_TRUE(guest.takeAll<U20807>().empty());
    // Right and wrong guesses both pay this item, so the count must rise whatever the result of
    // turn 1.
    EXPECT_GT(bag().count(guest.session(), kRewardItem), before);
}

TEST_F(ServerPantao, AnAskGoesOnceInTenSecondsAndOnlyFromTheGarden) {
    startRun();
    guest.send(P20810{.id = 1});
    advance(0.1);
    enterGarden(guest);
    // Drops any answer to the ask sent from the field, so that the two counted below belong to the
    // two asks made inside.
    guest.takeAll<proto::U10005>();
    guest.send(P20810{.id = 1});
    guest.send(P20810{.id = 2});
    advance(0.1);
    const std::vector<proto::U10005> answers = guest.takeAll<proto::U10005>();
    ASSERT_EQ(answers.size(), 2u);
    // No time passes between the two asks, so the second falls within the ten seconds and is told
    // that it asks too often.
    EXPECT_THAT(answers[1].msg, testing::HasSubstr("频繁"));
}

}  // namespace
}  // namespace devserver
