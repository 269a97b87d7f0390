#include <map>

#include "data/proto/proto_154.h"
#include "data/proto/proto_209.h"
#include "devserver/features/guild/Guilds.h"
#include "engine/base/Geometry.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;
using engine::Vec2;

constexpr int kBattleMap = 1200;
constexpr int kBattleActivity = 6;
constexpr Vec2 kOwnCamp{700, 1140};
constexpr Vec2 kCourt{2020, 1220};
constexpr float kCourtReach = 400;  ///< Takes in the boss and the flags.
/// A plate is a figure's name and guild (25 px a line) under two titles (38 px each), as wide as a title (192 px):
/// closer than that on both axes, two plates are drawn over each other.
constexpr float kPlateWidth = 192;
constexpr float kPlateHeight = 2 * 25 + 2 * 38;
/// A plate stands on a figure's head, as high as a figure of the roles' models.
constexpr float kFigureHeight = 175;
/// The battle's title (280 x 44 at 696) and clock (196 x 24 at 660) over the middle of the 720 px high screen, whose
/// camera holds the player 60 px below its middle; in map pixels from the player, y up.
constexpr float kPlayerOnScreen = 720.f / 2 - 60;
constexpr engine::Rect kTitleAndClock{{-280.f / 2, 660 - 24.f / 2 - kPlayerOnScreen}, {280, 696 + 44.f / 2 - 648}};

bool platesMeet(Vec2 one, Vec2 other) {
    return std::abs(one.x - other.x) < kPlateWidth && std::abs(one.y - other.y) < kPlateHeight;
}

class ServerGuildBattle : public BossTest {
protected:
    void SetUp() override { restart(GameServer::Options{.activities = {kBattleActivity}}); }

    /// A member of a guild of its own, in play.
    GameClient member(const std::string& name, const std::string& guildName) {
        GameClient client = at(name, 60);
        roles().set(client.session(), "assets_gold", 10'000);
        client.send(P15404{.type = 1, .name = guildName});
        return client;
    }
    void enterBattle(GameClient& client) { into(client, P20900{}); }
    /// The guild's score as last reported, 0 when no report came.
    static uint32_t lastGuildScore(GameClient& client) {
        const std::vector<U20910> reports = client.takeAll<U20910>();
        return reports.empty() ? 0 : reports.back().score;
    }
    static Int64 id(const GameClient& client) { return client.session().role().id; }
    Creature* creatureOf(int rowId) {
        for (Creature& each : world().land(kBattleMap).creatures()) {
            if (each.row->id == rowId && each.isPresent()) return &each;
        }
        return nullptr;
    }
    void killTheBoss(GameClient& client) {
        Creature& boss = *creatureOf(37201);
        world().place(client.session(), boss.position + Vec2(60, 0));
        boss.hp = 1;
        strike(client, boss.id, 100);
        advance(1.1);
    }
    /// Kills the boss and gathers the first of its flags, standing by it.
    void carryTheFirstFlag(GameClient& client) {
        killTheBoss(client);
        const auto flags = client.takeAll<U20916>().back().list;
        world().place(client.session(), Vec2(flags[0].x, flags[0].y) + Vec2(40, 0));
        client.send(P13000{flags[0].mon_id});
        advance(3);
    }
};

TEST_F(ServerGuildBattle, OnlyAMemberEntersAndIsToldTheZoneAndItsBoss) {
    GameClient loner = at("独行", 60);
    loner.send(P20900{});
    advance(0.1);
    EXPECT_NE(mapOf(loner), kBattleMap);

    GameClient chief = member("宗主", "青丘宗");
    enterBattle(chief);
    EXPECT_EQ(mapOf(chief), kBattleMap);
    EXPECT_EQ(chief.take<U20908>().area_no, 1);
    const U20905 boss = chief.take<U20905>();
    EXPECT_EQ(boss.base_id, 37201u);
    EXPECT_EQ(boss.hp, boss.hp_max);

    chief.send(P20917{.type = 1});
    advance(0.1);
    const U20918 where = chief.take<U20918>();
    EXPECT_LT(Vec2(where.x, where.y).distance(Vec2(2020, 1220)), 80);

    chief.send(P13014{});
    advance(0.1);
    EXPECT_NE(mapOf(chief), kBattleMap);
}

TEST_F(ServerGuildBattle, TheBossBringsThreeFlagsAndACarriedFlagScoresAtTheOwnCamp) {
    GameClient chief = member("宗主", "青丘宗");
    enterBattle(chief);
    killTheBoss(chief);
    std::vector<U20916> lists = chief.takeAll<U20916>();
    ASSERT_FALSE(lists.empty());
    const auto flags = lists.back().list;
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_TRUE(flags[0].rid.isZero());

    // The gathering takes its seconds standing by the flag; the carrier then wears its mark.
    world().place(chief.session(), Vec2(flags[1].x, flags[1].y) + Vec2(40, 0));
    chief.send(P13000{flags[1].mon_id});
    advance(3);
    lists = chief.takeAll<U20916>();
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back().list.at(1).rid, id(chief));
    EXPECT_EQ(roles().get(chief.session(), "battle_status"), int64_t{1} << (flags[1].flag - 1));

    const int64_t keysBefore = bag().count(chief.session(), 4000204);
    world().place(chief.session(), kOwnCamp);
    advance(1.1);
    EXPECT_EQ(bag().count(chief.session(), 4000204), keysBefore + 2) << "the 1000 row, passed once";
    EXPECT_EQ(chief.takeAll<U20909>().back().score, 300u + 1000u) << "the kill, then the flag";
    EXPECT_GT(chief.takeAll<U20910>().back().score, 0u);
    EXPECT_EQ(roles().get(chief.session(), "battle_status"), 0);
    EXPECT_EQ(chief.takeAll<U20916>().back().list.size(), 2u);

    chief.send(P20911{});
    advance(0.1);
    EXPECT_EQ(chief.take<U20913>().rank.at(0).name, "青丘宗");
    EXPECT_EQ(chief.take<U20912>().rank.at(0).name, "青丘宗");

    // At the end the leading guild's members take the first place's rewards, and its chief leads the next page.
    const int64_t stonesBefore = bag().count(chief.session(), 3010002);
    skip(31 * 60);
    advance(1.1);
    EXPECT_NE(mapOf(chief), kBattleMap);
    EXPECT_EQ(bag().count(chief.session(), 3010002), stonesBefore + 75);
    chief.send(P20901{});
    advance(0.1);
    EXPECT_EQ(chief.take<U20902>().name, "宗主");
}

TEST_F(ServerGuildBattle, AnEnemyCloseToTheCarrierTakesTheFlagOffIt) {
    GameClient chief = member("宗主", "青丘宗");
    GameClient rival = member("敌首", "天剑宗");
    enterBattle(chief);
    enterBattle(rival);
    carryTheFirstFlag(chief);
    world().place(rival.session(), world().positionOf(chief.session()) + Vec2(60, 0));
    advance(3.2);
    const auto after = rival.takeAll<U20916>().back().list;
    EXPECT_TRUE(after.at(0).rid.isZero()) << "dropped where the carrier stood";
    EXPECT_EQ(roles().get(chief.session(), "battle_status"), 0);
}

TEST_F(ServerGuildBattle, MadeUpFightersOfBothGuildsComeWithTheBotsAndWearDownTheBoss) {
    restart(GameServer::Options{.bots = 3, .activities = {kBattleActivity}});
    GameClient chief = member("宗主", "青丘宗");
    enterBattle(chief);
    const size_t onMap = fights().playersOn(kBattleMap).size();
    EXPECT_EQ(onMap, 7u) << "three of the guild, three of a rival and the player";
    advance(60);
    const std::vector<U20905> reports = chief.takeAll<U20905>();
    ASSERT_FALSE(reports.empty());
    EXPECT_LT(reports.back().hp, reports.back().hp_max);
}

TEST_F(ServerGuildBattle, TheAlliesStandClearOfThePlayersPlateAndOfTheTitleAndClockOverIt) {
    restart(GameServer::Options{.bots = 3, .activities = {kBattleActivity}});
    GameClient chief = member("宗主", "青丘宗");
    enterBattle(chief);
    const Vec2 entry = world().positionOf(chief.session());
    int allies = 0;
    for (Session* fighter : fights().playersOn(kBattleMap)) {
        const Vec2 at = world().positionOf(*fighter);
        if (fighter == &chief.session() || at.distance(kOwnCamp) > kCourtReach) continue;
        ++allies;
        EXPECT_FALSE(platesMeet(at, entry)) << fighter->role().name << " at " << at.x << "," << at.y;
        const engine::Rect drawn{{at.x - entry.x - kPlateWidth / 2, at.y - entry.y},
                                 {kPlateWidth, kFigureHeight + kPlateHeight}};
        EXPECT_FALSE(drawn.intersects(kTitleAndClock)) << fighter->role().name << " at " << at.x << "," << at.y;
    }
    EXPECT_EQ(allies, 3);
    // They still gather the flags, from their places beside them.
    bool carried = false;
    for (int second = 0; second < 300 && !carried; ++second, advance(1)) {
        for (Session* fighter : fights().playersOn(kBattleMap)) {
            carried |= fighter != &chief.session() && roles().get(*fighter, "battle_status") != 0;
        }
    }
    EXPECT_TRUE(carried) << "no fighter gathered a flag";
}

TEST_F(ServerGuildBattle, MadeUpFightersBringTheFlagsTheyCarryHomeFromTheirPlacesBesideTheCamp) {
    restart(GameServer::Options{.bots = 3, .activities = {kBattleActivity}});
    GameClient chief = member("宗主", "青丘宗");
    enterBattle(chief);
    // An ally that loses its flag by the camp has brought it home, which the guild's score shows.
    std::map<const Session*, int64_t> carrying;
    uint32_t guildScore = 0;
    int carried = 0;
    for (int second = 0; second < 600 && !HasFailure(); ++second, advance(1)) {
        const uint32_t before = std::exchange(guildScore, std::max(guildScore, lastGuildScore(chief)));
        for (Session* fighter : fights().playersOn(kBattleMap)) {
            if (!fighter->role().name.starts_with("同门")) continue;
            const int64_t status = roles().get(*fighter, "battle_status");
            carried += status != 0;
            if (std::exchange(carrying[fighter], status) == 0 || status != 0) continue;
            const Vec2 here = world().positionOf(*fighter);
            if (here.distance(kOwnCamp) > kCourtReach) continue;
            EXPECT_GT(guildScore, before) << fighter->role().name << " lost its flag at " << here.x << "," << here.y;
        }
    }
    EXPECT_GT(carried, 0) << "no fighter carried a flag";
}

TEST_F(ServerGuildBattle, MadeUpRivalsTakeAFlagOffAPlayerWhoCarriesIt) {
    restart(GameServer::Options{.bots = 3, .activities = {kBattleActivity}});
    GameClient chief = member("宗主", "青丘宗");
    enterBattle(chief);
    carryTheFirstFlag(chief);
    ASSERT_NE(roles().get(chief.session(), "battle_status"), 0);
    for (int second = 0; second < 120 && roles().get(chief.session(), "battle_status") != 0; ++second) advance(1);
    EXPECT_EQ(roles().get(chief.session(), "battle_status"), 0) << "the rivals' hunt took nothing";
}

TEST_F(ServerGuildBattle, MadeUpFightersAtTheCourtStandWhereTheirPlatesDoNotMeet) {
    restart(GameServer::Options{.bots = 3, .activities = {kBattleActivity}});
    GameClient chief = member("宗主", "青丘宗");
    enterBattle(chief);
    std::map<const Session*, config::GridPos> before;
    int seen = 0;
    // Past the boss's death, so that they stand by the boss and by the flags.
    for (int second = 0; second < 90 && !HasFailure(); ++second, advance(1)) {
        std::vector<std::pair<const Session*, Vec2>> still;
        for (Session* fighter : fights().playersOn(kBattleMap)) {
            const Vec2 at = world().positionOf(*fighter);
            const config::GridPos cell = config::GridPos::ofPixel(at);
            const bool moved = std::exchange(before[fighter], cell) != cell;
            if (fighter == &chief.session() || moved || at.distance(kCourt) > kCourtReach) continue;
            ++seen;
            for (const auto& [other, there] : still) {
                EXPECT_FALSE(platesMeet(at, there))
                    << fighter->role().name << " at " << at.x << "," << at.y << " and " << other->role().name << " at "
                    << there.x << "," << there.y << " at " << second << " s";
            }
            still.emplace_back(fighter, at);
        }
    }
    EXPECT_GT(seen, 0) << "no fighter came to the court";
}

}  // namespace
}  // namespace devserver
