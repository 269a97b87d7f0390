#include <gmock/gmock.h>

#include "data/cfg/MapData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_325.h"
#include "devserver/features/ladder/LadderState.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kLadderMap = 1120;

class ServerLadder : public WorldTest {
protected:
    LadderFeature& ladder() { return server().feature<LadderFeature>(); }
    // Empties the queue of refusals as it looks, so a second call reports just what came after the
    // first.
    static bool wasRefused(GameClient& client) { return !client.takeAll<U10005>().empty(); }
    /// A client of a zone's level, standing on a field map.
    GameClient contender(const std::string& name, int level = 900) {
        GameClient client = enter(name);
        roles().setLevel(client.session(), level);
        // Messages from entering and from the level change are dropped here, or the first
        // wasRefused of a test could report them.
        client.takeAll<U10005>();
        return client;
    }
    int mapOf(GameClient& client) { return world().landOf(client.session()).id(); }
    /// Queues and waits out the match time alone.
    void matchAlone(GameClient& client) {
        client.send(P32502{});
        // A failed ASSERT leaves this helper alone and the calling test runs on, so later failures
        // may follow from this one.
        ASSERT_EQ(client.take<U32503>().st, 1u);
        advance(config::LadderData.DATA1.match_time.value + 0.5);
        client.send(P13002{});  // the scene of the ladder's map has loaded
    }
};

TEST_F(ServerLadder, TheQueueRefusesALowLevelASecondJoinAndAClosedSeason) {
    GameClient low = contender("甲", 480);
    low.send(P32502{});
    EXPECT_TRUE(wasRefused(low));
    EXPECT_TRUE(low.takeAll<U32503>().empty());

    GameClient client = contender("乙");
    client.send(P32502{});
    EXPECT_EQ(client.take<U32503>().st, 1u);
    client.send(P32502{});
    EXPECT_TRUE(wasRefused(client)) << "already waiting";
    // Leaving the queue is needed for the next part: a player who still waited would be refused
    // for that and not for the closed season.
    client.send(P32508{});
    EXPECT_EQ(client.take<U32503>().st, 0u);

    // The last part of a season settles it.
    const LadderSeason season = ladder().season();
    // The season has two limits: from closes to end the queue refuses, and after end the next
    // season accepts again. The copy taken above keeps the old season's times, and the distance is
    // worked out anew before the second skip. With 100 seconds left, for example, the skip is 101.
    skip(static_cast<double>(season.closes - server().now()) + 1);
    client.send(P32502{});
    EXPECT_TRUE(wasRefused(client));
    skip(static_cast<double>(season.end - server().now()) + 1);
    client.send(P32502{});
    EXPECT_EQ(client.take<U32503>().st, 1u);
}

TEST_F(ServerLadder, OnlyAFieldMapJoinsTheQueueAndLeavingForAnotherLeavesIt) {
    constexpr int kBossCave = 1121;
    const engine::Vec2 away = config::MapData.scene.at(kBossCave).revive;
    GameClient client = contender("甲");
    world().changeScene(client.session(), kBossCave, away);
    client.send(P32502{});
    EXPECT_TRUE(wasRefused(client)) << "not from a dungeon";
    EXPECT_TRUE(client.takeAll<U32503>().empty());

    GameClient waiter = contender("乙");
    waiter.send(P32502{});
    ASSERT_EQ(waiter.take<U32503>().st, 1u);
    // The waiter does not ask to leave the queue; the server has to notice the change of map by
    // itself within the next half second.
    world().changeScene(waiter.session(), kBossCave, away);
    advance(0.5);
    EXPECT_EQ(waiter.take<U32503>().st, 0u);
    // The full match time is waited out to show that no forgotten entry gets matched later.
    advance(config::LadderData.DATA1.match_time.value + 0.5);
    EXPECT_TRUE(waiter.takeAll<U32504>().empty()) << "no fight after it left";
}

TEST_F(ServerLadder, ALonePlayerMeetsAStandInOnTheLadderMapAndWinsByFellingIt) {
    GameClient client = contender("甲");
    client.send(P32500{});
    const U32501 before = client.take<U32501>();
    EXPECT_EQ(before.zone, 1);
    EXPECT_EQ(before.is_reward, 1);
    EXPECT_GT(before.s_time, 0u);
    EXPECT_GT(before.e_time, before.s_time);

    matchAlone(client);
    EXPECT_EQ(mapOf(client), kLadderMap);
    // Read right after the match, so that the fight's end can be checked as 70 seconds from now,
    // give or take one.
    const uint32_t start = server().now();
    const U32504 end = client.take<U32504>();
    EXPECT_NEAR(end.end_time, start + 70, 1);
    const U32505 rival = client.take<U32505>();
    Creature* phantom = world().land(kLadderMap).find(rival.rid);
    ASSERT_NE(phantom, nullptr);
    EXPECT_EQ(phantom->row->id, LadderFeature::kPhantom);
    // The pair with key 2 carries the rival's health. It is compared before the fight starts,
    // while the phantom's health is still unchanged.
    EXPECT_TRUE(std::ranges::any_of(rival.show_arg,
                                    [&](const ShowArg& arg) { return arg.key == 2 && arg.value == phantom->hp; }));

    EXPECT_TRUE(world().land(kLadderMap).isWalkable(phantom->position));
    // Measured now, because the phantom walks up to the player once the fight is on.
    const float apart = phantom->position.distance(world().positionOf(client.session()));
    // After 5 seconds the phantom still has no enemy; after 6 more, 11 in all, it has picked the
    // player.
    advance(5);
    EXPECT_EQ(phantom->enemy, Int64{}) << "it waits out the ready seconds";
    EXPECT_TRUE(client.takeAll<U32513>().empty());
    advance(6);
    EXPECT_EQ(phantom->enemy, client.session().role().id);
    EXPECT_GT(apart, 100) << "the two start apart";

    advance(3);
    EXPECT_LT(roles().get(client.session(), "hp"), roles().get(client.session(), "hp_max")) << "it comes to fight";
    // The health is set to zero directly, so the win does not hang on the player's own damage. The
    // next half second settles the fight.
    phantom->hp = 0;
    advance(0.5);
    const U32513 result = client.take<U32513>();
    EXPECT_EQ(result.res, U32513::kWon);
    EXPECT_EQ(result.state, U32513::kGained);
    EXPECT_EQ(result.jifen, LadderFeature::kWinPoints);
    EXPECT_FALSE(result.gain_list.empty());
    // The updated record follows the result without a request.
    const U32501 after = client.take<U32501>();
    EXPECT_EQ(after.jifen, LadderFeature::kWinPoints);
    EXPECT_EQ(after.succ, 1u);
    EXPECT_EQ(after.totle, 1u);
    EXPECT_EQ(after.count, 1u);

    client.send(P32507{});
    advance(0.5);
    EXPECT_NE(mapOf(client), kLadderMap);
    // The player was hurt above, so full health here shows that the way back heals.
    EXPECT_EQ(roles().get(client.session(), "hp"), roles().get(client.session(), "hp_max"));
}

TEST_F(ServerLadder, ALossTakesPointsDownToZeroAndOnlyTheDaysFirstFightsCount) {
    GameClient client = contender("甲");
    // A reference and not a copy, so the values set here are the ones that the server works with
    // in both fights.
    LadderRecord& record = ladder().recordOf(client.session());
    record.jifen = 5;
    matchAlone(client);
    client.send(P32507{});  // giving up before the end is a loss
    const U32513 lost = client.take<U32513>();
    // The result tells the points really taken: from a score of 5 a loss takes 5 and stops at 0.
    EXPECT_EQ(lost.res, 0);
    EXPECT_EQ(lost.jifen, 5u);
    EXPECT_EQ(ladder().recordOf(client.session()).jifen, 0u);

    // The day's counted fights are set as used up. The next fight still raises totle to 2 but
    // moves no points.
    record.count = static_cast<uint32_t>(config::LadderData.DATA1.fight_max.value);
    matchAlone(client);
    advance(71);
    const U32513 late = client.take<U32513>();
    EXPECT_EQ(late.jifen, 0u) << "beyond the day's counted fights";
    EXPECT_EQ(ladder().recordOf(client.session()).totle, 2u);
    // No request to leave is sent this time; the player is returned when the stay after the result
    // is over.
    advance(LadderFeature::kStayAfterResult + 1);
    EXPECT_NE(mapOf(client), kLadderMap) << "the server takes the player back";
}

TEST_F(ServerLadder, TwoWhoWaitMeetEachOtherAndTheFirstVisitIsToldOnce) {
    GameClient first = contender("甲");
    GameClient second = contender("乙");
    first.send(P32502{});
    second.send(P32502{});
    advance(1);
    EXPECT_EQ(mapOf(first), kLadderMap);
    EXPECT_EQ(mapOf(second), kLadderMap);
    EXPECT_EQ(first.take<U32505>().rid, second.session().role().id);
    EXPECT_EQ(second.take<U32505>().name, "甲");

    // The first gives up, which ends the fight for both: one loss and one win.
    first.send(P32507{});
    EXPECT_EQ(first.take<U32513>().res, 0);
    EXPECT_EQ(second.take<U32513>().res, U32513::kWon);

    first.send(P32511{});
    EXPECT_EQ(first.take<U32512>().is_first_opn, U32512::kFirst);
    first.send(P32511{});
    EXPECT_EQ(first.take<U32512>().is_first_opn, 0);

    // Below the zones the answer is 0 and the first visit is not used up, so at level 600 the same
    // role still gets kFirst.
    GameClient low = contender("丙", 300);
    low.send(P32511{});
    EXPECT_EQ(low.take<U32512>().is_first_opn, 0) << "no zone to name yet";
    roles().setLevel(low.session(), 600);
    low.send(P32511{});
    EXPECT_EQ(low.take<U32512>().is_first_opn, U32512::kFirst);
}

// Players do not hurt each other here, so two who meet end their time whole: one result each, never two wins.
TEST_F(ServerLadder, TwoPlayersWhoseTimeRunsOutGetOneWinnerByCombatPowerThenByRole) {
    GameClient first = contender("甲");
    GameClient second = contender("乙");
    // Plays one whole fight with the given powers and returns both results. One second pairs the
    // two, 71 pass the fight's 70, and the last wait brings both back to a field map, without
    // which the next call's queueing would be refused.
    const auto fightOut = [&](int64_t firstPower, int64_t secondPower) {
        roles().set(first.session(), "role_fc", firstPower);
        roles().set(second.session(), "role_fc", secondPower);
        first.send(P32502{});
        second.send(P32502{});
        advance(1);
        advance(71);
        const std::pair results{first.take<U32513>().res, second.take<U32513>().res};
        advance(LadderFeature::kStayAfterResult + 1);
        return results;
    };
    EXPECT_EQ(fightOut(900, 1000), std::pair(uint8_t{0}, U32513::kWon));
    EXPECT_EQ(fightOut(1000, 900), std::pair(U32513::kWon, uint8_t{0}));
    // With equal powers just the fact that the results differ is checked, not which of the two
    // wins.
    const auto [firstEven, secondEven] = fightOut(1000, 1000);
    EXPECT_NE(firstEven, secondEven) << "an even pair still has one winner";
}

TEST_F(ServerLadder, ASeasonOfTheSetLengthEndsAndTheNextStartsFromZero) {
    restart(GameServer::Options{.ladderSeasonSeconds = 600});
    GameClient client = contender("甲");
    const LadderSeason season = ladder().season();
    EXPECT_EQ(season.end - season.start, 600);
    ladder().recordOf(client.session()).jifen = 300;
    // Cleared so that the packets counted below are those sent at the change of season.
    client.takeAll<U32501>();
    skip(static_cast<double>(season.end - server().now()) + 1);
    // The new season's record comes unasked, for the lobby that stands open across the change.
    const std::vector<U32501> told = client.takeAll<U32501>();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].season, season.number + 1);
    EXPECT_EQ(told[0].jifen, 0u);
    advance(1);
    EXPECT_TRUE(client.takeAll<U32501>().empty()) << "a season is told once";
    // The old score of 300 is moved to lastSeasonJifen while the running score goes back to 0.
    EXPECT_EQ(ladder().recordOf(client.session()).lastSeasonJifen, 300u);
}

// The season that the game master moved on stays after a restart, and the scores of it with it, even where the
// server's own file is gone, as in a data folder of an earlier version.
TEST_F(ServerLadder, TheGameMastersSeasonAndItsScoresOutlastARestart) {
    restart(0, false, true);
    const uint32_t first = ladder().season().number;
    {
        GameClient client = contender("甲");
        client.send(P10102{.cmd = "ladder"});
        advance(0.1);
        ASSERT_EQ(ladder().season().number, first + 1);
        // Set after the season has moved on, since a score set earlier would have been put away as
        // last season's and read as 0.
        ladder().recordOf(client.session()).jifen = 120;
    }
    // The plain restart comes first and the one without the server's file second. Each client ends
    // with its round, before the next restart.
    for (const bool withoutOwnFile : {false, true}) {
        if (withoutOwnFile) {
            restartWithoutServerFile({.gm = true});
        } else {
            restart(0, false, true);
        }
        GameClient client = play("甲");
        EXPECT_EQ(ladder().recordOf(client.session()).jifen, 120u) << withoutOwnFile;
        EXPECT_EQ(ladder().season().number, first + 1) << withoutOwnFile;
    }
}

}  // namespace
}  // namespace devserver
