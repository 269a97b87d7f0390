/*
 * Plays the guild war from founding to award: placing in tiers, support, entering the war's map,
 * goods and score, hits on bases and totem, and what a restart keeps. A war is started by
 * restarting the server with kGuildWar among its activities, and ended by skipping kWarSeconds and
 * then advancing, so that the server acts on the new time. A restart reads the store anew, so
 * clients, feature pointers and guild pointers have to be fetched again after it, while a copied
 * gid stays good. Checks set the client's messages beside the server's own land, roles and bag.
 */
#include <array>

#include "data/proto/proto_130.h"
#include "data/proto/proto_140.h"
#include "data/proto/proto_154.h"
#include "data/proto/proto_212.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/fight/SkillFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kGuildWar = 11;
constexpr int kWarMap = 1250;
// The war's length in seconds, 1800. Skipping this much from any moment within the war passes its
// end.
constexpr int kWarSeconds = 30 * 60;
// The item by which the tests see the first score reward: two of them, at a score of 1000.
constexpr int kScoreToken = 4000204;

class ServerGuildWar : public GameTest {
protected:
    // Sets the founder's gold before sending the founding request. It leaves `guild` at the guild
    // founded last, so after founding one for the chief and then one for a rival it points to the
    // rival's.
    void found(GameClient& chief, std::string name) {
        server().feature<RoleFeature>().set(chief.session(), "assets_gold", 10'000);
        chief.send(P15404{.type = 1, .name = std::move(name), .desc = "公告"});
        guild = store().guilds.ofMember(chief.session().role().id);
    }
    // Drops the U21202 messages already waiting, so that the one returned answers this request. A
    // test that wants to see what the server told unasked must read its queue before calling this.
    U21202 info(GameClient& player) {
        player.takeAll<U21202>();
        player.send(P21201{});
        return player.take<U21202>();
    }
    int mapOf(GameClient& player) { return server().feature<WorldFeature>().landOf(player.session()).id(); }

    Guild* guild = nullptr;
};

TEST_F(ServerGuildWar, ThePlayersGuildLeadsTheFirstTierAndEachPlayerSupportsOneGuildOnce) {
    GameClient chief = play("宗主甲");
    found(chief, "青丘宗");
    advance(1);
    const U21202 placed = info(chief);
    // The state runs 1 before the war, 3 while it is on and 2 once it has ended, as the tests
    // below see it.
    EXPECT_EQ(placed.state, 1);
    ASSERT_EQ(placed.guilds.size(), 9u);
    EXPECT_EQ(placed.guilds[0].gid, guild->gid);
    EXPECT_EQ(placed.guilds[0].type, 1);
    EXPECT_TRUE(std::ranges::is_sorted(placed.guilds, std::ranges::greater{}, &U21202::Guild::fc))
        << "the made-up rivals below stand weaker than the guild above them";
    // Index 4 lies outside the first tier, so its gid with type 1 is a mismatch, while its gid
    // with its own type is accepted.
    const U21202::Guild& rival = placed.guilds[4];

    chief.send(P21209{.type = 1, .gid = rival.gid});
    EXPECT_TRUE(chief.takeAll<U21202>().empty()) << "that guild is of another tier";
    chief.send(P21209{.type = rival.type, .gid = rival.gid});
    EXPECT_EQ(chief.take<U21202>().supprot_gid, rival.gid);
    // A valid pair of tier and guild, so nothing but the support already given can refuse it.
    chief.send(P21209{.type = 1, .gid = guild->gid});
    EXPECT_TRUE(chief.takeAll<U21202>().empty()) << "once only";
    EXPECT_EQ(info(chief).supprot_gid, rival.gid);
}

TEST_F(ServerGuildWar, OnlyMembersEnterTheRunningWarWhereGoodsBuyACarAndTheAwardIsClaimedOnce) {
    GameClient chief = play("宗主甲");
    GameClient loner = play("散人乙");
    found(chief, "青丘宗");
    advance(1);
    // The support is given before the war and has to outlast the restart below, since the award at
    // the end of this test rests on it.
    chief.send(P21209{.type = 1, .gid = guild->gid});
    chief.send(P21200{});
    EXPECT_NE(mapOf(chief), kWarMap) << "the war has not begun";

    // Starts the war. The chief, the loner and `guild` all belong to the stopped server and are
    // renewed next.
    restart(GameServer::Options{.activities = {kGuildWar}});
    chief = play("宗主甲");
    loner = play("散人乙");
    guild = store().guilds.ofMember(chief.session().role().id);  // the store was read anew
    advance(1);
    EXPECT_EQ(info(chief).state, 3);
    // The loner has no guild, so the running war does not let them in.
    loner.send(P21200{});
    EXPECT_NE(mapOf(loner), kWarMap);
    chief.send(P21200{});
    ASSERT_EQ(mapOf(chief), kWarMap);
    // Takes the last of the positions messages, as several may have come.
    const U21208 positions = chief.takeAll<U21208>().back();
    EXPECT_EQ(positions.guild_no, 1);
    EXPECT_EQ(positions.list.size(), 4u) << "three bases and the totem";

    chief.takeAll<U21206>();
    advance(4.5);
    const uint32_t goods = chief.takeAll<U21206>().back().goods;
    EXPECT_GT(goods, 0u);
    chief.send(P21211{.type = 1});
    EXPECT_EQ(server().feature<RoleFeature>().get(chief.session(), "battle_status"), 0) << "400 goods are needed";
    // After 160 more seconds the goods suffice for a car. Buying it turns battle_status from 0 to
    // 32, and P21214 turns it back to 0.
    advance(4 * 40);
    chief.send(P21211{.type = 2});
    EXPECT_EQ(server().feature<RoleFeature>().get(chief.session(), "battle_status"), 32);
    chief.send(P21214{});
    EXPECT_EQ(server().feature<RoleFeature>().get(chief.session(), "battle_status"), 0);

    // The first score reward comes once, as the score reaches 1000.
    BagFeature& bag = server().feature<BagFeature>();
    // About 165 seconds after entering, the score has not earned the reward yet. The next 120
    // seconds bring it to 1000 and pay two tokens, and 40 more add none, so the reward does not
    // come again with each gain.
    EXPECT_EQ(bag.count(chief.session(), kScoreToken), 0);
    advance(4 * 30);
    EXPECT_GE(chief.takeAll<U21206>().back().score, 1000u);
    EXPECT_EQ(bag.count(chief.session(), kScoreToken), 2);
    advance(4 * 10);
    EXPECT_EQ(bag.count(chief.session(), kScoreToken), 2);

    skip(kWarSeconds);
    advance(1);
    // Read before info is called, which would throw these messages away.
    const std::vector<U21202> told = chief.takeAll<U21202>();
    ASSERT_FALSE(told.empty()) << "the war's end is told unasked, to an entry screen left open";
    EXPECT_EQ(told.back().state, 2);
    EXPECT_EQ(told.back().award_gid, guild->gid);
    const U21202 after = info(chief);
    EXPECT_EQ(after.state, 2);
    EXPECT_EQ(after.award_gid, guild->gid) << "beside the supported guild's place";
    EXPECT_NE(mapOf(chief), kWarMap) << "the war's end sends everyone home";
    chief.send(P21210{});
    // The claim is answered with the places again, now with a zero award_gid, which stands for
    // nothing left to claim.
    EXPECT_EQ(chief.take<U21202>().award_gid, Int64{});
    // Counted after the first claim, so that the second one is measured against it.
    const int64_t held = bag.count(chief.session(), 3010002);
    EXPECT_GT(held, 0);
    chief.send(P21210{});
    EXPECT_EQ(bag.count(chief.session(), 3010002), held) << "once only";
}

TEST_F(ServerGuildWar, OnTheWarsMapAGuildsOwnBaseIsOnItsSideAndOnlyTheOtherGuildsBaseTakesItsHits) {
    // Here the war is on before either guild exists. Both are founded during it, and one advance
    // is enough to place them for entering.
    restart(GameServer::Options{.activities = {kGuildWar}});
    GameClient chief = play("宗主甲");
    GameClient rival = play("宗主乙");
    found(chief, "青丘宗");
    found(rival, "昆仑派");
    advance(1);
    RoleFeature& roles = server().feature<RoleFeature>();
    EXPECT_EQ(roles.get(chief.session(), "union"), 0) << "no side off the war's map";

    chief.send(P21200{});
    rival.send(P21200{});
    // Clears what came into view earlier, so that the monsters gathered below are those sent once
    // the map is loaded.
    chief.takeAll<U13027>();
    chief.send(P13002{});  // the client has loaded the map
    advance(1);
    ASSERT_EQ(mapOf(chief), kWarMap);
    // The guild_no of the positions message is the number that the role holds as its union and
    // that the base's creatures hold as their side.
    const uint32_t side = chief.takeAll<U21208>().back().guild_no;
    EXPECT_EQ(roles.get(chief.session(), "union"), side);
    EXPECT_NE(roles.get(rival.session(), "union"), side);

    // The client counts what shares its side as a friend: the base's guards and commander.
    std::vector<MonsterInfo> seen;
    // The monsters may come spread over several messages, so all of them are joined before
    // counting.
    for (const U13027& come : chief.takeAll<U13027>())
        seen.insert(seen.end(), come.mon_list.begin(), come.mon_list.end());
    const auto ownSide = std::ranges::count(seen, side, &MonsterInfo::union_);
    EXPECT_EQ(ownSide, 3) << "two guards and the commander";

    // Each base's guards and commander stand in its own camp, not at the totem in the court.
    Land& land = server().feature<WorldFeature>().land(kWarMap);
    // Indexed by side less one: side 1 has its camp at 700, 1140, side 2 at 3300, 1140 and side 3
    // at 2020, 420. A side above 3 would make at() throw.
    constexpr std::array<engine::Vec2, 3> kCamps{{{700, 1140}, {3300, 1140}, {2020, 420}}};
    for (const Creature& each : land.creatures()) {
        if (!each.isPresent() || each.side == 0) continue;
        EXPECT_LT(each.position.distance(kCamps.at(each.side - 1)), 200.f) << "of base " << each.side;
    }

    // The server spares the player's own base whatever its client sends, and not another guild's.
    const engine::Vec2 here = server().feature<WorldFeature>().positionOf(chief.session());
    Creature* own = nullptr;
    Creature* other = nullptr;
    for (Creature& each : land.creatures()) {
        if (!each.isPresent() || each.side == 0) continue;
        (each.side == side ? own : other) = &each;
    }
    ASSERT_TRUE(own && other);
    // Both stand where the player stands, so distance cannot be what spares the player's own
    // creature.
    own->position = other->position = here;
    const int64_t ownHp = own->hp;
    const int64_t otherHp = other->hp;
    server().feature<SkillFeature>().setLevel(chief.session(), 1, 1);
    // One strike names both targets, which leaves their side as the difference between them.
    chief.send(P14000{.skill_id = 2, .targets = {{own->id}, {other->id}}});
    EXPECT_EQ(own->hp, ownHp);
    EXPECT_LT(other->hp, otherHp);

    skip(kWarSeconds);
    advance(1);
    EXPECT_NE(mapOf(chief), kWarMap);
    EXPECT_EQ(roles.get(chief.session(), "union"), 0) << "the war's end takes its side away";
}

// The client keeps a fallen monster's body for the row's removal time; the totem, which stands again for its new
// holder, comes back into view after that, and not as a second figure beside its own body.
TEST_F(ServerGuildWar, TheFallenTotemComesBackIntoViewOnceTheClientHasTakenItsBodyAwayOnItsNewHoldersSide) {
    restart(GameServer::Options{.activities = {kGuildWar}});
    GameClient chief = play("宗主甲");
    found(chief, "青丘宗");
    advance(1);
    chief.send(P21200{});
    chief.send(P13002{});
    ASSERT_EQ(mapOf(chief), kWarMap);
    WorldFeature& world = server().feature<WorldFeature>();
    std::deque<Creature>& creatures = world.land(kWarMap).creatures();
    // Finds the totem by its table row, as the messages name it by another id. The iterator is
    // used to the end of the test, through the totem's fall and return, so the same Creature has
    // to stay in its place in the deque.
    const auto totem = std::ranges::find(creatures, 35800, [](const Creature& each) { return each.row->id; });
    ASSERT_NE(totem, creatures.end());
    // Puts the player at the totem, which brings it into view and within reach of the strike.
    world.place(chief.session(), totem->position);
    // Counts how often the totem came into view since the last call. Each call empties the queue,
    // so the same arrival is not counted twice.
    const auto totemCame = [&] {
        int times = 0;
        for (const U13027& come : chief.takeAll<U13027>())
            times += std::ranges::count(come.mon_list, totem->id, &MonsterInfo::id);
        return times;
    };
    advance(1);
    ASSERT_EQ(totemCame(), 1);

    // With 1 health left, one strike fells it, however much damage it does.
    totem->hp = 1;
    server().feature<SkillFeature>().setLevel(chief.session(), 1, 1);
    chief.send(P14000{.skill_id = 2, .targets = {{totem->id}}});
    const std::vector<U13030> deaths = chief.takeAll<U13030>();
    ASSERT_EQ(deaths.size(), 1u);
    ASSERT_EQ(deaths[0].id, totem->id);
    // The time is in milliseconds and must be more than the 0.2 seconds taken off below. A row
    // with 3000 would advance 2.8 seconds, with the body still there, and then to 3.8, past its
    // removal.
    ASSERT_GT(totem->row->rm_intv, 1000);
    advance(totem->row->rm_intv / 1000.0 - 0.2);
    EXPECT_EQ(totemCame(), 0) << "its body still lies in the client";
    advance(1);
    // Takes the messages themselves instead of calling totemCame, since the side is read from the
    // monster's entry.
    const std::vector<U13027> comes = chief.takeAll<U13027>();
    ASSERT_FALSE(comes.empty());
    const auto raised = std::ranges::find(comes.back().mon_list, totem->id, &MonsterInfo::id);
    ASSERT_NE(raised, comes.back().mon_list.end()) << "it stands again";
    // It stands on its new holder's side, whose members' strikes it takes no more.
    EXPECT_NE(raised->union_, 0u);
    EXPECT_EQ(raised->union_, server().feature<RoleFeature>().get(chief.session(), "union"));
    // The health after it rose. The same strike that felled it must now leave this number as it
    // is.
    const int64_t whole = totem->hp;
    chief.send(P14000{.skill_id = 2, .targets = {{totem->id}}});
    EXPECT_EQ(totem->hp, whole);
}

TEST_F(ServerGuildWar, TheAwardWaitsOverARestartAndNoRoundIsCountedAgain) {
    GameClient chief = play("宗主甲");
    found(chief, "青丘宗");
    const Int64 gid = guild->gid;  // the guild is read anew at each start
    advance(1);
    chief.send(P21209{.type = 1, .gid = gid});
    restart(GameServer::Options{.activities = {kGuildWar}});
    chief = play("宗主甲");
    advance(1);
    // The war ends with the award unclaimed, which is what the next restart has to carry over.
    skip(kWarSeconds);
    advance(1);
    ASSERT_EQ(info(chief).award_gid, gid);

    // Started without the activity, so state 2 and the award come from what was saved and not from
    // a running war.
    restart();
    chief = play("宗主甲");
    advance(1);
    const U21202 kept = info(chief);
    EXPECT_EQ(kept.state, 2) << "the war's places and the award wait for the next day";
    EXPECT_EQ(kept.award_gid, gid);
    // A pointer and not a reference, because it has to be set to the new server's bag after the
    // next restart.
    BagFeature* bag = &server().feature<BagFeature>();
    chief.send(P21210{});
    // Compared again after the next restart: neither the claim nor the items it gave may be lost
    // or repeated.
    const int64_t held = bag->count(chief.session(), 3010002);
    EXPECT_GT(held, 0);

    restart();
    chief = play("宗主甲");
    bag = &server().feature<BagFeature>();
    advance(1);
    EXPECT_EQ(info(chief).award_gid, Int64{}) << "claimed";
    chief.send(P21210{});
    EXPECT_EQ(bag->count(chief.session(), 3010002), held) << "once only";

    // The next day's round is a new one, which the claim of the last does not stand for.
    skip(24 * 3600);
    advance(1);
    EXPECT_EQ(info(chief).state, 1);
    chief.send(P21209{.type = 1, .gid = gid});
    EXPECT_EQ(chief.take<U21202>().supprot_gid, gid);
}

// The build before kept no war of its own and counted its rounds from 1 at each start, so that its roles hold small
// rounds: a data folder that it wrote starts a round that none of them holds.
TEST_F(ServerGuildWar, ARoleFileOfTheBuildBeforeLoadsAndItsRoundIsNotTakenForTheNewOne) {
    GameClient chief = play("宗主甲");
    found(chief, "青丘宗");
    const Int64 gid = guild->gid;  // the guild is read anew at each start
    advance(1);
    chief.send(P21209{.type = 1, .gid = gid});
    // Built while the chief's session and the store are still those of the running server, as the
    // restart below ends both.
    const std::filesystem::path roleFile =
        store().states.file().parent_path() / "roles" / fmt::format("{}.json", chief.session().role().id);
    restart({}, [&](const std::filesystem::path& folder) {
        engine::Json role = engine::Json::parse(*engine::readFile(roleFile));
        engine::Json states = role.at("states");
        const engine::Json war = states.at("guildWar");
        // Keeps the guild supported and sets the round to 1, so that a server counting from 1
        // again would take this old support for one of the current round.
        states.set("guildWar",
                   engine::Json::Members{{"round", 1}, {"supported", war.at("supported")}, {"claimed", false}});
        // `states` is a copy, so it must be put back into the role before the role is written.
        role.set("states", states);
        engine::writeFileAtomically(roleFile, role.dump());
        // Without this file the server has no saved round to go on from and must choose a new one
        // by itself.
        std::filesystem::remove(folder / "server.json");
    });
    chief = play("宗主甲");
    advance(1);
    // A zero id means that no guild is supported. The old support does not count, and a new one is
    // accepted below.
    EXPECT_EQ(info(chief).supprot_gid, Int64{});
    chief.send(P21209{.type = 1, .gid = gid});
    EXPECT_EQ(chief.take<U21202>().supprot_gid, gid);
}

TEST_F(ServerGuildWar, ARestartInTheWarKeepsEachPlayersScoreAndEachBasesHealthAndAWarEndedWhileStoppedIsPlaced) {
    restart(GameServer::Options{.activities = {kGuildWar}});
    GameClient chief = play("宗主甲");
    GameClient rival = play("宗主乙");
    found(chief, "青丘宗");
    found(rival, "昆仑派");
    // Copied as a value, because the Guild it is read from is gone after the restart.
    const Int64 rivalGid = store().guilds.ofMember(rival.session().role().id)->gid;
    advance(1);
    chief.send(P21200{});
    chief.send(P13002{});
    ASSERT_EQ(mapOf(chief), kWarMap);
    advance(4 * 70);
    // The score and goods before the restart, against which those after it are measured.
    const U21206 scored = chief.takeAll<U21206>().back();
    ASSERT_GE(scored.score, 1000u);
    BagFeature* bag = &server().feature<BagFeature>();
    ASSERT_EQ(bag->count(chief.session(), kScoreToken), 2);

    // The rival's base is nearly down.
    const auto placed = info(chief).guilds;
    const auto rivalEntry = std::ranges::find(placed, rivalGid, &U21202::Guild::gid);
    ASSERT_NE(rivalEntry, placed.end());
    ASSERT_EQ(rivalEntry->type, 1);
    // Within a tier, the guild's rank is also the number of its base's side.
    const auto rivalSide = static_cast<uint32_t>(rivalEntry->rank);
    // Sums the health of a side's standing creatures. It fetches the land at each call, so it can
    // be used again after the restart.
    const auto healthOfSide = [&](uint32_t side) {
        int64_t health = 0;
        for (const Creature& each : server().feature<WorldFeature>().land(kWarMap).creatures()) {
            if (each.isPresent() && each.side == side) health += each.hp;
        }
        return health;
    };
    // Two guards and a commander with 1 health each make the sum of 3 that is expected after the
    // restart.
    for (Creature& each : server().feature<WorldFeature>().land(kWarMap).creatures()) {
        if (each.isPresent() && each.side == rivalSide) each.hp = 1;
    }
    // Gives the server time to take in the lowered health before it is stopped.
    advance(1);

    restart(GameServer::Options{.activities = {kGuildWar}});
    chief = play("宗主甲");
    bag = &server().feature<BagFeature>();
    advance(1);
    EXPECT_EQ(info(chief).state, 3);
    EXPECT_EQ(healthOfSide(rivalSide), 3) << "its guards and commander stand again as they were";
    // The chief is back on the war's map without having asked to enter again.
    ASSERT_EQ(mapOf(chief), kWarMap);
    chief.send(P13002{});
    advance(4);
    const U21206 again = chief.takeAll<U21206>().back();
    // Four seconds add to the saved score. Had it begun at 0 again, it would be far below the 1000
    // reached before.
    EXPECT_GT(again.score, scored.score);
    EXPECT_GE(again.goods, scored.goods);
    EXPECT_EQ(bag->count(chief.session(), kScoreToken), 2) << "the first score reward is not paid again";

    // The war's time runs out while the server is stopped: the next start places the tier by the health kept.
    restart();
    chief = play("宗主甲");
    advance(1);
    const U21202 after = info(chief);
    EXPECT_EQ(after.state, 2);
    const auto rivalAfter = std::ranges::find(after.guilds, rivalGid, &U21202::Guild::gid);
    ASSERT_NE(rivalAfter, after.guilds.end());
    // The rival's base had 3 health left in all, so it comes last of the three in its tier.
    EXPECT_EQ(rivalAfter->area_rank, 3);
}

}  // namespace
}  // namespace devserver
