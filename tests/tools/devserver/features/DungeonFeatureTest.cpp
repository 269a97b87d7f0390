/*
 * Plays dungeons from entry to settlement and checks what a role may enter, what a win costs and
 * what each new day gives back. A run goes P13501 for entry, P13002 to start the scene, a few
 * seconds of waiting, then kills until a result comes, and P13502 to leave. Wins, resets and
 * sweeps are followed through the counts in U13529, and the climbs through the messages of the
 * tower and the chapters. Days are turned by skipping 86400 seconds, while the last test rolls a
 * bare record without any server.
 */
#include <gmock/gmock.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonExpData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_140.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/DungeonRecords.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kMount = 1;  // advancement, one entry a day, from level 105
constexpr int kExp = 3;    // waves of monsters, paid by kills
constexpr int kTower = 4;
constexpr int kVipGrotto = 20;       // VIP 1
constexpr int kVipCave = 21;         // VIP 4
constexpr int kBeautyChapter = 301;  // thirty floors, from level 101
constexpr int kFirstStage = 5;       // of the story
constexpr int kSecondStage = 6;

class Dungeons : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }

    // The table is keyed by type and not by dungeon id, so all its rows are searched. An id that
    // is not there throws, which ends the test instead of letting it go on with a wrong row.
    static const config::DungeonRow& row(int id) {
        for (const auto& [type, rows] : config::DungeonData.dungeon) {
            for (const auto& each : rows) {
                if (each.id == id) return each;
            }
        }
        throw std::out_of_range("no dungeon");
    }
    /// Enters and waits out the start.
    void start(GameClient& client, int id) {
        client.send(P13501{.id = fit(id)});
        // A failed assertion returns from this helper only. The calling test goes on without a
        // started dungeon, so the first failure reported is the one to look at.
        ASSERT_EQ(client.take<U13518>().res, 1);
        client.send(P13002{});
        advance(4);
    }
    // Reports deaths straight to FightFeature, so no blow has to be struck. The monster comes from
    // the row of the given id and not from the session, so the id must be that of the dungeon the
    // client is in.
    void kill(GameClient& client, int id, int times) {
        const config::MonsterRow& monster = config::MonData.monster.at(row(id).mon_show.id);
        for (int i = 0; i < times; ++i) server().feature<FightFeature>().killed(client.session(), monster);
    }
    int mapOf(GameClient& client) { return world().landOf(client.session()).id(); }
    // Empties the queue of notices and gives the last one, so a second call without a new notice
    // in between gives an empty string.
    static std::string lastNotice(GameClient& client) {
        const std::vector<U10005> notices = client.takeAll<U10005>();
        return notices.empty() ? std::string() : notices.back().msg;
    }
    // A chapter that is not listed comes back with default values, so a check for a climbed floor
    // fails on it instead of reading past the end.
    static MeiRenChapter chapterIn(const U13522& chapters, int id) {
        const auto found = std::ranges::find(chapters.list, static_cast<uint32_t>(id), &MeiRenChapter::id);
        return found == chapters.list.end() ? MeiRenChapter{} : *found;
    }
};

TEST_F(Dungeons, RefusesWhatTheRoleMayNotEnterAndCountsAWinOnce) {
    GameClient client = enter("甲");
    client.takeAll<U13500>();
    client.send(P13501{.id = kMount});  // level 1
    client.send(P13501{.id = 99999});
    client.send(P13501{.id = kVipCave});
    for (const U13518& answer : client.takeAll<U13518>()) EXPECT_EQ(answer.res, 0);
    // The map where the role stood before, and where leaving a dungeon brings it back.
    EXPECT_EQ(mapOf(client), 1001);

    roles().setLevel(client.session(), 120);
    start(client, kMount);
    EXPECT_EQ(mapOf(client), row(kMount).maps);
    EXPECT_EQ(client.take<U13504>().id, static_cast<uint32_t>(kMount));
    client.send(P13501{.id = kMount});
    EXPECT_EQ(client.take<U13518>().res, 0);  // already in

    // Six kills win this dungeon; the test of the time-out makes only two and loses.
    kill(client, kMount, 6);
    const U13511 result = client.take<U13511>();
    EXPECT_EQ(result.res, 1);
    EXPECT_FALSE(result.list.empty());
    const U13529 counted = client.take<U13529>();
    // count is what is left today, count_day what was used today and count_his the total of all
    // days. With one entry a day, a first win takes them from 1, 0, 0 to 0, 1, 1.
    EXPECT_EQ(counted.count, 0);
    EXPECT_EQ(counted.count_day, 1);
    EXPECT_EQ(counted.count_his, 1u);
    EXPECT_EQ(client.takeAll<U13503>().back().type, U13503::kEnd);

    client.send(P13502{});
    // Gives the server a moment to carry out the leaving before the map is read.
    advance(0.1);
    EXPECT_EQ(mapOf(client), 1001);
    client.send(P13501{.id = kMount});
    EXPECT_EQ(client.take<U13518>().res, 0);  // none left today
}

TEST_F(Dungeons, ATimeOutLosesAndTheResultsTimeSendsTheRoleOut) {
    GameClient client = enter("甲");
    roles().setLevel(client.session(), 120);
    start(client, kMount);
    kill(client, kMount, 2);
    // One second past the dungeon's own time, with two kills where a win takes six.
    advance(row(kMount).total_time + 1);
    EXPECT_EQ(client.take<U13511>().res, 0);
    // A lost run sends no new count, unlike the win in the test above.
    EXPECT_TRUE(client.takeAll<U13529>().empty());
    // The time that the result stays up is read from the configuration, with five seconds to
    // spare. No P13502 is sent, so it is the server that takes the role out.
    advance(config::DungeonData.sec.at("1_3").sec + 5);
    EXPECT_EQ(mapOf(client), 1001);
}

TEST_F(Dungeons, TheExperienceDungeonSendsWavesAndSettlesWhenAsked) {
    GameClient client = enter("甲");
    roles().setLevel(client.session(), 40);
    start(client, kExp);
    kill(client, kExp, 6);
    // The six kills finish the first wave and bring out the next, so 6 + 6 = 12 have been born.
    EXPECT_EQ(client.takeAll<U13505>().back().born, 12);
    // Asks for the settlement before the time is up. This dungeon answers with its own result,
    // U13506, and counts the entry as a win elsewhere does.
    client.send(P13533{});
    advance(0.1);
    const U13506 result = client.take<U13506>();
    EXPECT_EQ(result.kill, 6);
    EXPECT_EQ(result.grade, 1);
    EXPECT_EQ(client.take<U13529>().count_day, 1);
}

// The waves come until the time is up, so that a player who kills enough reaches the grades that the panel promises.
TEST_F(Dungeons, TheExperienceDungeonsWavesLastUpToItsTopGrade) {
    GameClient client = enter("甲");
    roles().setLevel(client.session(), 40);
    start(client, kExp);
    // The total shown to the client is the upper end of the last grade, so the panel and the waves
    // agree on how many monsters can come.
    EXPECT_EQ(client.takeAll<U13505>().back().total, config::DungeonExpData.score.back().high);
    kill(client, kExp, 120);
    const U13505 fight = client.takeAll<U13505>().back();
    EXPECT_EQ(fight.kill, 120);
    EXPECT_GT(fight.born, 120);  // the next wave is out
    // Kills alone do not end this dungeon, so no result may be there until the client asks for
    // one.
    EXPECT_TRUE(client.takeAll<U13506>().empty());
    client.send(P13533{});
    advance(0.1);
    EXPECT_EQ(client.take<U13506>().grade, 2);  // B from 100 kills
}

// The client keeps a slain monster's figure a while, so a later wave that came back under its id would be shown twice.
TEST_F(Dungeons, EachMonsterOfTheExperienceWavesAppearsOnceUnderItsOwnId) {
    constexpr uint32_t kFirstStroke = 2;
    GameClient client = enter("甲");
    roles().setLevel(client.session(), 40);
    start(client, kExp);
    std::vector<Int64> appeared;
    for (int kills = 0; kills < 18; ++kills) {
        // Time has to pass before the messages are read, so that a wave called out by the previous
        // kill has appeared.
        advance(0.1);
        for (const U13027& come : client.takeAll<U13027>()) {
            for (const MonsterInfo& monster : come.mon_list) appeared.push_back(monster.id);
        }
        // The land may hold other creatures, so both presence and the dungeon's own monster row
        // are checked.
        const auto alive = std::ranges::find_if(world().landOf(client.session()).creatures(), [&](const Creature& c) {
            return c.isPresent() && c.row->id == row(kExp).mon_show.id;
        });
        ASSERT_NE(alive, world().landOf(client.session()).creatures().end()) << "after " << kills << " kills";
        // With one hit point left a single stroke kills. The kill goes through a real skill and
        // not through kill(), because the figure on the map itself has to die for its id to
        // matter.
        alive->hp = 1;
        client.send(P14000{.skill_id = kFirstStroke, .targets = {{alive->id}}});
    }
    EXPECT_EQ(client.takeAll<U13505>().back().kill, 18);
    // adjacent_find compares neighbours only, so equal ids must be sorted next to each other
    // first. The list holds three waves of six: appearances are read before each stroke, so
    // nothing that follows the eighteenth kill is in it.
    std::ranges::sort(appeared);
    EXPECT_EQ(appeared.size(), 18u);
    EXPECT_EQ(std::ranges::adjacent_find(appeared), appeared.end()) << "a monster appeared twice under one id";
}

TEST_F(Dungeons, ResetsArePricedAndLimitedAndTheTowerClimbsAndSweeps) {
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 120);
    client.send(P13514{.id = kMount});  // not entered today: nothing to reset
    EXPECT_TRUE(client.takeAll<U13529>().empty());
    start(client, kMount);
    kill(client, kMount, 6);
    client.send(P13502{});
    advance(0.1);
    client.takeAll<U13529>();

    // Bound gold pays first and gold the rest, as the client's check counts the two together.
    roles().set(player, "assets_gold_bind", 5);
    roles().set(player, "assets_gold", 14);
    client.send(P13514{.id = kMount});
    EXPECT_TRUE(client.takeAll<U13529>().empty()) << "19 of 20";
    // The price is 20: the 5 bound pieces go first and gold pays the other 15, which leaves 25 -
    // 15 = 10.
    roles().set(player, "assets_gold", 25);
    client.send(P13514{.id = kMount});
    EXPECT_EQ(client.take<U13529>().count, 1);
    EXPECT_EQ(roles().get(player, "assets_gold_bind"), 0);
    EXPECT_EQ(roles().get(player, "assets_gold"), 10);
    start(client, kMount);
    kill(client, kMount, 6);
    client.send(P13502{});
    advance(0.1);
    client.takeAll<U13529>();
    client.send(P13514{.id = kMount});  // the second needs VIP 2
    EXPECT_TRUE(client.takeAll<U13529>().empty());

    start(client, kTower);
    kill(client, kTower, 6);
    EXPECT_EQ(client.take<U13517>().cell, 1);
    start(client, kTower);  // on to the next floor from the result
    kill(client, kTower, 6);
    // Climb and record both stand at 2 now, so there is no floor between them for a sweep.
    EXPECT_EQ(client.take<U13517>().cell_his, 2);
    client.send(P13502{});
    advance(0.1);
    client.send(P13515{.id = kTower});  // nothing above the climb to sweep
    EXPECT_TRUE(client.takeAll<U13517>().empty());
}

TEST_F(Dungeons, TheStoryOpensStageByStage) {
    GameClient client = enter("甲");
    roles().setLevel(client.session(), 40);
    client.send(P13501{.id = kSecondStage});
    EXPECT_EQ(client.take<U13518>().res, 0);  // the first stage is not cleared yet
    start(client, kFirstStage);
    kill(client, kFirstStage, 6);
    EXPECT_EQ(client.take<U13511>().res, 1);
    client.send(P13502{});
    advance(0.1);
    // start checks the answer itself, so the request refused at the top of this test is shown to
    // be accepted after the first stage is cleared.
    start(client, kSecondStage);
    EXPECT_EQ(mapOf(client), row(kSecondStage).maps);
}

TEST_F(Dungeons, EachDayTheTowerIsClimbedAgainAndItsFloorsClearedBeforeAreSwept) {
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 120);
    // Climbs two floors without leaving in between, which sets the record that the next day's
    // sweep is measured by.
    for (int floor = 1; floor <= 2; ++floor) {
        start(client, kTower);
        kill(client, kTower, 6);
    }
    client.send(P13502{});
    advance(0.1);
    // Drains the messages of the climb, so that the one taken after the skip is the answer to
    // P13516.
    client.takeAll<U13517>();

    skip(86400);
    client.send(P13516{});
    const U13517 climb = client.take<U13517>();
    // The new day puts the climb back to 0 and keeps the record at 2, and a sweep covers the
    // floors between the two.
    EXPECT_EQ(climb.cell, 0);
    EXPECT_EQ(climb.cell_his, 2);

    // The first reward of the first floor stands for both floors in the sum below, so this check
    // holds only while the second floor pays the same amount of that item.
    const config::Gains& pass = config::DungeonTowerData.DATA1[0].pass;
    const int64_t before = bag().count(player, pass.front().base_id);
    client.send(P13515{.id = kTower});
    EXPECT_EQ(client.take<U13517>().cell, 2);
    EXPECT_EQ(bag().count(player, pass.front().base_id), before + 2 * pass.front().num);
    client.send(P13515{.id = kTower});  // swept already
    EXPECT_TRUE(client.takeAll<U13517>().empty());
}

// A chapter's floors take no entry until the climb reaches its top, which closes the chapter for the day; once a new
// day has given the entry back, a sweep climbs a chapter topped before at once, taking the entry.
TEST_F(Dungeons, TheBeautyTowerTakesAChaptersEntryAtItsTopAndSweepsAChapterToppedBefore) {
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 120);
    start(client, kBeautyChapter);
    kill(client, kBeautyChapter, 6);
    EXPECT_EQ(client.takeAll<U13510>().back().cell, 1);
    EXPECT_EQ(client.take<U13511>().res, 1);
    EXPECT_EQ(client.take<U13529>().count_day, 0) << "a floor below the top takes no entry";
    const MeiRenChapter first = chapterIn(client.take<U13522>(), kBeautyChapter);
    EXPECT_EQ(first.cell, 1);
    EXPECT_EQ(first.cell_his, 1);

    // Puts the climb one floor below the top, so that the next win is the top floor without
    // playing those between.
    player.state<DungeonRecord>().meiren[kBeautyChapter].cell = kMeiRenFloors - 1;
    start(client, kBeautyChapter);
    kill(client, kBeautyChapter, 6);
    const U13511 top = client.take<U13511>();
    EXPECT_THAT(top.list, testing::Contains(testing::Field(&ItemEntry::base_id, 4010102u)))
        << "the top floor pays its extra rewards";
    EXPECT_EQ(client.take<U13529>().count_day, 1);
    EXPECT_EQ(chapterIn(client.take<U13522>(), kBeautyChapter).cell_his, kMeiRenFloors);
    client.takeAll<U10005>();
    // The role is still inside from its win, and the notice checked below shows that the finished
    // chapter is the reason for the refusal.
    client.send(P13501{.id = kBeautyChapter});
    EXPECT_EQ(client.take<U13518>().res, 0);
    EXPECT_THAT(lastNotice(client), testing::HasSubstr("本章已通关"));
    client.send(P13502{});
    advance(0.1);

    client.send(P13515{.id = kBeautyChapter});  // the day's entry is used
    EXPECT_TRUE(client.takeAll<U13522>().empty());
    skip(86400);
    client.send(P13515{.id = kBeautyChapter});
    // The sweep goes from the foot to the top in one request, and the count after it shows the new
    // day's entry as used.
    EXPECT_EQ(chapterIn(client.take<U13522>(), kBeautyChapter).cell, kMeiRenFloors);
    EXPECT_EQ(client.take<U13529>().count_day, 1);
    EXPECT_THAT(lastNotice(client), testing::HasSubstr("扫荡完成"));
}

TEST_F(Dungeons, AVipDungeonIsSweptOnceClearedWhileItHasEntries) {
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 40);
    // The role lacks both the VIP level and a clear here. The notice names the level, so that is
    // what the server looks at first.
    client.send(P13515{.id = kVipGrotto});
    EXPECT_THAT(lastNotice(client), testing::HasSubstr("VIP等级不足"));
    roles().set(player, "vip_lev", 1);
    client.send(P13515{.id = kVipGrotto});
    EXPECT_THAT(lastNotice(client), testing::HasSubstr("没有可扫荡的关卡")) << "never cleared";
    start(client, kVipGrotto);
    kill(client, kVipGrotto, 6);
    client.send(P13502{});
    advance(0.1);
    client.takeAll<U13529>();

    // The dungeon is cleared by now, but the win took the day's entry. The notice is the same as
    // for one never cleared, so only the steps before it tell the two cases apart.
    client.send(P13515{.id = kVipGrotto});
    EXPECT_THAT(lastNotice(client), testing::HasSubstr("没有可扫荡的关卡")) << "no entry left today";
    skip(86400);
    client.send(P13515{.id = kVipGrotto});
    // A sweep uses the day's entry just as a win does.
    EXPECT_EQ(client.take<U13529>().count_day, 1);
    EXPECT_THAT(lastNotice(client), testing::HasSubstr("扫荡完成"));
}

TEST_F(Dungeons, AVeteranHasClimbedTheTowerOnEarlierDays) {
    restart(0, /*veteran=*/true);
    GameClient client = enter("甲");
    client.send(P13516{});
    const U13517 climb = client.take<U13517>();
    // The veteran begins with a record but no climb for today, so it has floors to sweep from its
    // first login.
    EXPECT_EQ(climb.cell, 0);
    EXPECT_GT(climb.cell_his, 0);
}

// The lobbies' red dots are worked out as the counts come, from the role's record, which the client holds only by then.
TEST_F(Dungeons, TheCountsComeAgainOnceTheFirstSceneOfTheLoginHasStarted) {
    // play logs in without starting the first scene, so the counts sent at login can be told apart
    // from those sent once the scene starts.
    GameClient client = play("甲");
    EXPECT_EQ(client.takeAll<U13500>().size(), 1u);
    client.send(P13002{});
    advance(0.1);
    const std::vector<U13500> counts = client.takeAll<U13500>();
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_THAT(counts[0].list, testing::Contains(testing::Field(&FubenEnterCount::id, kExp)));
    client.send(P13002{});
    advance(0.1);
    EXPECT_TRUE(client.takeAll<U13500>().empty()) << "not at every scene";
}

TEST_F(Dungeons, ARoleThatComesBackInsideADungeonIsSentOut) {
    GameClient client = enter("甲");
    roles().setLevel(client.session(), 120);
    start(client, kMount);
    // The same role logs in again while it is still in the dungeon, with no P13502 before. It is
    // sent out once its scene starts.
    GameClient again = play("甲");
    again.send(P13002{});
    advance(0.1);
    EXPECT_EQ(mapOf(again), 1001);
}

// A partner's purchase for an offline role brings its record to the day as its login would, climbs included, so
// that the login that day finds the tower at its foot.
TEST(DungeonDays, ANewDayClearsTheCountersAndTheClimbsAndTheSameDayNothing) {
    // Each counter and climb starts with a value other than zero, so a field that is cleared and
    // one that is kept can be told apart.
    DungeonRecord record{.day = 7,
                         .counters = {{kTower, {.count_day = 2, .count_his = 5, .reset = 1, .gifted = 1}}},
                         .tower = {.cell = 3, .cell_his = 4},
                         .meiren = {{301, {.cell = 9, .cell_his = 30}}}};
    // The record already stands at day 7, so rolling to 7 must leave the day's counts and climbs
    // alone.
    rollDungeonDay(record, 7);
    EXPECT_EQ(record.tower.cell, 3);
    EXPECT_EQ(record.counters[kTower].count_day, 2);

    rollDungeonDay(record, 8);
    EXPECT_EQ(record.day, 8);
    const DungeonCounter& counter = record.counters[kTower];
    // Of the four counters only count_his, the total of all days, outlives the day; the entries
    // used, the resets and the gifted entries go back to 0.
    EXPECT_EQ(std::tuple(counter.count_day, counter.count_his, counter.reset, counter.gifted), std::tuple(0, 5, 0, 0));
    EXPECT_EQ(std::pair(record.tower.cell, record.tower.cell_his), std::pair(0, 4));
    EXPECT_EQ(std::pair(record.meiren[301].cell, record.meiren[301].cell_his), std::pair(0, 30));
}

}  // namespace
}  // namespace devserver
