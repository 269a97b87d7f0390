/*
 * Checks team dungeon runs from forming a team to claiming the day's grade rewards. The captain
 * starts the run with P21009, and the map each player stands on tells who went in. Kills are
 * reported straight to the fight feature and time is moved with advance(), so grades can be tested
 * without a battle; only the made-up team mates fight for themselves. A run answers with U13518 on
 * entry, U13520 for the grade and its deadline, U13510 for kills and U13519 for the result.
 */
#include <gmock/gmock.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMultiData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_210.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kDungeon = 200;
constexpr int kFieldMap = 1001;
constexpr int kMonsters = 12;
constexpr int kLevel = 80;  ///< Of the first step's team dungeon, which asks for 60.

class TeamDungeonRuns : public WorldTest {
protected:
    static const config::DungeonRow& row() {
        // The rows are searched by id. If the dungeon is missing, the throw fails the test, as
        // there would be no row to return a reference to.
        for (const auto& each : config::DungeonData.dungeon.at(config::kTeamDungeon)) {
            if (each.id == kDungeon) return each;
        }
        throw std::out_of_range("no team dungeon");
    }
    int mapOf(GameClient& client) { return world().landOf(client.session()).id(); }
    void kill(GameClient& client, int times) {
        // Takes the monster from the dungeon's own row, so that the kills count towards its goal,
        // and reports them in the name of the given player.
        const config::MonsterRow& monster = config::MonData.monster.at(row().mon_show.id);
        for (int i = 0; i < times; ++i) server().feature<FightFeature>().killed(client.session(), monster);
    }
    /// A team of two players, the captain first.
    std::pair<GameClient, GameClient> teamOfTwo(int memberLevel = kLevel) {
        GameClient captain = enter("队长");
        GameClient member = enter("队员");
        roles().setLevel(captain.session(), kLevel);
        // A level of 1 means that the member stays as it entered, too low for the dungeon.
        if (memberLevel > 1) roles().setLevel(member.session(), memberLevel);
        captain.send(P21003{});
        member.send(P21001{});
        const U21002 list = member.take<U21002>();
        // Joins the first team listed, so the captain's must be the first one there: call this
        // before another team is formed.
        member.send(P21005{.id = list.list.front().id, .ready = 1});
        // Drops the updates caused by forming the team, so a test sees only those that come later.
        captain.takeAll<U21006>();
        member.takeAll<U21006>();
        return {std::move(captain), std::move(member)};
    }
};

TEST_F(TeamDungeonRuns, OnlyTheCaptainOfATeamStartsItAndTheWholeTeamGoesIn) {
    GameClient alone = enter("独行");
    alone.send(P21009{});
    EXPECT_EQ(mapOf(alone), kFieldMap);
    EXPECT_THAT(alone.takeAll<U13518>(), testing::IsEmpty());

    auto [captain, member] = teamOfTwo();
    member.send(P21009{});
    EXPECT_EQ(mapOf(member), kFieldMap);

    captain.send(P21009{});
    for (GameClient* client : {&captain, &member}) {
        EXPECT_EQ(client->take<U13518>().id, static_cast<uint32_t>(kDungeon));
        EXPECT_EQ(mapOf(*client), row().maps);
    }
    // A run under way is not started twice.
    captain.send(P21009{});
    EXPECT_THAT(captain.takeAll<U13518>(), testing::IsEmpty());
}

TEST_F(TeamDungeonRuns, AMemberBelowTheDungeonsLevelOrARunOnItsMapKeepsTheTeamOut) {
    auto [captain, member] = teamOfTwo(1);  // the dungeon asks for 60
    captain.send(P21009{});
    EXPECT_EQ(mapOf(captain), kFieldMap);
    EXPECT_THAT(captain.takeAll<U13518>(), testing::IsEmpty());

    // Another team's run holds the dungeon's map.
    GameClient other = enter("别队");
    roles().setLevel(other.session(), kLevel);
    other.send(P21003{});
    other.send(P21009{});
    // Stops the test if the other team did not get in, because the last refusal means something
    // only while the map is taken.
    ASSERT_EQ(mapOf(other), row().maps);
    // Removes the first obstacle, so that the occupied map is the only reason left to refuse.
    roles().setLevel(member.session(), kLevel);
    captain.send(P21009{});
    EXPECT_EQ(mapOf(captain), kFieldMap);
    EXPECT_THAT(captain.takeAll<U13518>(), testing::IsEmpty());
}

TEST_F(TeamDungeonRuns, TheTeamsKillsCountTogetherAndTheGradeFallsWithTheTime) {
    auto [captain, member] = teamOfTwo();
    captain.send(P21009{});
    advance(4);
    const U13520 first = captain.take<U13520>();
    EXPECT_EQ(first.grade, 5);  // SSS now, SS after it
    EXPECT_EQ(member.take<U13520>().end_ts, first.end_ts);
    // The first deadline is the end of SSS, key 6, so taking its length away gives the start of
    // the run. The field minute is used in the unit of end_ts without conversion.
    const uint32_t started = first.end_ts - static_cast<uint32_t>(config::DungeonMultiData.DATA2.at(6).minute);

    kill(captain, 5);
    kill(member, 1);
    EXPECT_EQ(member.takeAll<U13510>().back().mon.front().kill, 6);
    // Goes just past the SSS deadline, so the next U13520 must come from the change to SS.
    advance(static_cast<double>(first.end_ts - server().now()) + 1);
    const U13520 later = captain.take<U13520>();
    EXPECT_EQ(later.grade, 4);
    // Deadlines count from the start and not from the previous one: lengths of 60 and 100 would
    // end SS at 100, not at 160.
    EXPECT_EQ(later.end_ts, started + config::DungeonMultiData.DATA2.at(5).minute);

    // The six kills still missing, 12 - 6, end the run.
    kill(member, kMonsters - 6);
    const U13519 result = captain.take<U13519>();
    // The result gives the grade reached, 5 for SS, while the U13520 before it said 4, the grade
    // that would follow.
    EXPECT_EQ(result.grade, 5);
    EXPECT_EQ(member.take<U13519>().grade, 5);
    EXPECT_EQ(captain.takeAll<U21000>().back().grade_max, 5);
    // The whole team comes back out once the result's time is up.
    advance(30);
    EXPECT_EQ(mapOf(captain), kFieldMap);
    EXPECT_EQ(mapOf(member), kFieldMap);
}

TEST_F(TeamDungeonRuns, TheDaysGradeRewardsAreClaimedOneGradeAtATimeUpToTheBest) {
    auto [captain, member] = teamOfTwo();
    EXPECT_EQ(captain.takeAll<U21000>().back().grade_max, 0);  // as the role comes in
    captain.send(P21016{});
    EXPECT_THAT(captain.takeAll<U21000>(),
                testing::IsEmpty());  // nothing reached yet

    captain.send(P21009{});
    advance(4);
    kill(captain, kMonsters);  // at once: SSS
    EXPECT_EQ(captain.takeAll<U21000>().back().grade_max, 6);
    // Claims begin at grade 4 and go up by one with each request. After 6, the best of the day, a
    // further request gets no answer.
    for (const int claimed : {4, 5, 6}) {
        captain.send(P21016{});
        EXPECT_EQ(captain.take<U21000>().grade_gain, claimed);
    }
    captain.send(P21016{});
    EXPECT_THAT(captain.takeAll<U21000>(), testing::IsEmpty());
}

TEST_F(TeamDungeonRuns, MadeUpTeamMatesComeAlongAndFightUntilTheResult) {
    restart(3);  // the last made-up player belongs to another server
    GameClient captain = enter("队长");
    roles().setLevel(captain.session(), kLevel);
    captain.send(P21003{});
    advance(10);  // the made-up players take the empty places
    // The captain and two made-up players; the third one from the restart cannot join from another
    // server.
    ASSERT_EQ(captain.takeAll<U21006>().back().mems.size(), 3U);
    captain.send(P21009{});
    EXPECT_EQ(mapOf(captain), row().maps);
    // Left alone, the two of them clear the dungeon.
    advance(240);
    // No kill is reported by the test, so the result comes from the team mates' fighting, and a
    // single one shows that the run ended once.
    EXPECT_EQ(captain.takeAll<U13519>().size(), 1U);
}

}  // namespace
}  // namespace devserver
