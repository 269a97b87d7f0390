/*
 * Follows a boss that a player summons with an item, fights on a map of its own, and may call the
 * guild to help with. A call mints a count that travels in a link in the guild's notice, and a
 * helper gets in by sending that count back with the summoner's id and the guild. Kill, escape and
 * restart are then checked through the boss state in U20301, the result in U20305 and the end of
 * the scene in U13503. Rewards go by role, so summoner and helper are checked apart. The clock is
 * moved by hand between a request and its effects.
 */
#include "data/cfg/ShareBossData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_203.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kSummon = 4000102;
constexpr int kShareBossMap = 1121;
constexpr int64_t kGuild = 12;
constexpr uint16_t kHelpNotice = 53;

// Gives the tests ready-made guild members and summoners, and reads the link out of the help
// notice.
class ServerShareBoss : public BossTest {
protected:
    /// A member of the guild who has summoned a boss.
    GameClient summoner(const std::string& name) {
        GameClient client = member(name);
        bag().give(client.session(), {{kSummon, 1, 1}});
        client.send(P20304{});
        // The summon's answer is taken here, so the next one a test takes is newer than the
        // summon.
        client.take<U20301>();
        return client;
    }
    GameClient member(const std::string& name) {
        GameClient client = at(name, 150);
        roles().set(client.session(), "guild_id", kGuild);
        return client;
    }
    /// The guild's help notice among what the client was told.
    static U10005 helpNotice(GameClient& client) {
        // All waiting notices are taken, the others thrown away. Exactly one help notice must
        // remain, so a test has to read each call before the next is made, or the two would stop
        // it here.
        std::vector<U10005> notices = client.takeAll<U10005>();
        std::erase_if(notices, [](const U10005& notice) { return notice.notice_id != kHelpNotice; });
        if (notices.size() != 1) engine::fail("{} help notices", notices.size());
        return notices.front();
    }
    /// The count that the guild's help notice carries in its link.
    static uint32_t mintedCount(const U10005& notice) {
        // The last "{num," is sought, and 5 is its length. std::stoul stops at the first character
        // that is no digit, so "{num,7}" yields 7.
        const size_t at = notice.msg.rfind("{num,");
        return static_cast<uint32_t>(std::stoul(notice.msg.substr(at + 5)));
    }
    // Takes the last fight on the map, which is the right one while a single boss stands there.
    // With two bosses a test has to pick its fight itself.
    BossFight& theFight() { return *fights().fightsOn(kShareBossMap).back(); }
    void strike(GameClient& client, int64_t damage) {
        // The base class's version needs a creature to aim at; this one fills in the boss of the
        // current fight and lets the blow take effect.
        BossTest::strike(client, theFight().creatureId, damage);
        advance(0.1);
    }
};

TEST_F(ServerShareBoss, ASummonTakesItsItemAndTheSummonerFightsItOnItsMap) {
    GameClient ann = enter("安");
    ann.send(P20304{});
    EXPECT_TRUE(ann.takeAll<U20301>().empty()) << "nothing to summon with";
    ann.send(P20302{});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap) << "no boss to fight";

    bag().give(ann.session(), {{kSummon, 1, 1}});
    ann.send(P20304{});
    const U20301 boss = ann.take<U20301>();
    EXPECT_EQ(boss.status, U20301::kPresent);
    EXPECT_GT(boss.hp_max, 0u);
    // A newly summoned boss starts with full health, and its summoning item is used up below.
    EXPECT_EQ(boss.hp, boss.hp_max);
    EXPECT_GT(boss.ts, server().now());
    EXPECT_EQ(bag().count(ann.session(), kSummon), 0);
    ann.send(P20304{});
    EXPECT_TRUE(ann.takeAll<U20301>().empty()) << "one boss at a time";

    into(ann, P20302{});
    EXPECT_EQ(mapOf(ann), kShareBossMap);
    const U20310 fight = ann.take<U20310>();
    EXPECT_EQ(fight.type, U20310::kOwn);
    EXPECT_EQ(fight.base_id, boss.base_id);
    EXPECT_EQ(fight.name, "安");
    const std::vector<U13504> left = ann.takeAll<U13504>();
    ASSERT_EQ(left.size(), 1u) << "the bar is told how long the fight lasts";
    // The end shown on the bar and the boss's own time must be the same moment, or the bar would
    // run out early or late.
    EXPECT_EQ(left.front().end_ts, boss.ts) << "until the boss runs away";
    advance(1);  // a newcomer is told at the next report
    EXPECT_EQ(ann.takeAll<U13047>().size(), 1u) << "the fight names its boss";
}

TEST_F(ServerShareBoss, AHelpLinkLeadsOnlyAMemberOfTheGuildToALivingBossWithTheCountLastMinted) {
    GameClient ann = summoner("安");
    GameClient bo = member("波");
    GameClient cy = enter("辰");  // in no guild
    const Int64 rid = ann.session().role().id;

    // A count of 0 must not pass for a link when no call has been made.
    bo.send(P20303{.rid = rid, .gid = Int64::of(kGuild), .count = 0});
    advance(0.1);
    EXPECT_EQ(mapOf(bo), kFieldMap) << "nobody has called yet";

    ann.send(P20306{});
    advance(0.1);
    const U10005 notice = helpNotice(bo);
    EXPECT_EQ(helpNotice(ann).msg, notice.msg) << "the caller sees it in the guild channel too";
    EXPECT_TRUE(cy.takeAll<U10005>().empty()) << "nor anyone outside the guild";
    EXPECT_THAT(notice.msg, testing::HasSubstr("{handle,5}"));
    const uint32_t count = mintedCount(notice);

    // Each attempt spoils one field and keeps the other two right: guild 13 in place of 12, a
    // count one too high, and a role that did not summon. A check left out for one field would let
    // that attempt through.
    for (const P20303& forged : {P20303{.rid = rid, .gid = Int64::of(kGuild + 1), .count = count},
                                 P20303{.rid = rid, .gid = Int64::of(kGuild), .count = count + 1},
                                 P20303{.rid = Int64::of(999), .gid = Int64::of(kGuild), .count = count}}) {
        bo.send(forged);
        advance(0.1);
        EXPECT_EQ(mapOf(bo), kFieldMap);
    }
    // This link is right in every field, so only the sender's lack of a guild can keep the role
    // out.
    cy.send(P20303{.rid = rid, .gid = Int64::of(kGuild), .count = count});
    advance(0.1);
    EXPECT_EQ(mapOf(cy), kFieldMap) << "not in the guild";

    // A second call mints a new count, and the older link leads nowhere.
    ann.send(P20306{});
    advance(0.1);
    const uint32_t second = mintedCount(helpNotice(bo));
    EXPECT_NE(second, count);
    bo.send(P20303{.rid = rid, .gid = Int64::of(kGuild), .count = count});
    advance(0.1);
    EXPECT_EQ(mapOf(bo), kFieldMap);

    // The newest count works, which shows that the older link failed for its age and not because
    // the way in was shut.
    into(bo, P20303{.rid = rid, .gid = Int64::of(kGuild), .count = second});
    EXPECT_EQ(mapOf(bo), kShareBossMap);
    const U20310 help = bo.take<U20310>();
    EXPECT_NE(help.type, U20310::kOwn);
    EXPECT_EQ(help.name, "安");
}

TEST_F(ServerShareBoss, TheKillRewardsTheSummonerAndTheHelperAndSendsBothBack) {
    GameClient ann = summoner("安");
    GameClient bo = member("波");
    into(ann, P20302{});
    ann.send(P20306{});
    advance(0.1);
    const uint32_t count = mintedCount(helpNotice(bo));
    into(bo, P20303{.rid = ann.session().role().id, .gid = Int64::of(kGuild), .count = count});

    strike(bo, 100);
    // More time than a single strike allows, so that the health and the damage log have caught up
    // before they are asked for.
    advance(1.1);
    ann.send(P20300{});
    const U20301 hurt = ann.take<U20301>();
    EXPECT_LT(hurt.hp, hurt.hp_max);
    ASSERT_EQ(hurt.log.size(), 1u);
    EXPECT_EQ(hurt.log[0].name, "波");
    EXPECT_GT(hurt.log[0].hurt, 0u);

    const auto& row = config::ShareBossData.DATA3.at(static_cast<int>(hurt.base_id));
    // The count before the kill is the base for the reward: afterwards it must be higher by
    // exactly the number in the row.
    const int64_t owned = bag().count(ann.session(), row.gain_hurt.at(0).base_id);
    // Twice the full health is meant to end the fight in one blow.
    strike(ann, int64_t{hurt.hp_max} * 2);
    advance(0.2);
    const U20305 own = ann.take<U20305>();
    EXPECT_EQ(own.type, 1);
    // The helper asked for only 100 damage, so nearly all of the health falls to the summoner's
    // share.
    EXPECT_GT(own.dmg_per, 90);
    EXPECT_EQ(bag().count(ann.session(), row.gain_hurt.at(0).base_id), owned + row.gain_hurt.at(0).num);
    const U20305 helped = bo.take<U20305>();
    // The result's type tells the cases apart in these tests: 1 for the summoner's kill, 3 for the
    // helper, and 2 when the boss gets away.
    EXPECT_EQ(helped.type, 3);
    // Helping once uses up one of the configured number of helps.
    EXPECT_EQ(helped.help_count, config::ShareBossData.DATA1.help_max.value - 1);
    EXPECT_EQ(helped.list.size(), row.gain_help.size());
    // Both are told the way out as a dungeon's end, so that their result screens close as the scene does.
    for (GameClient* each : {&ann, &bo}) {
        const std::vector<U13503> ends = each->takeAll<U13503>();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].type, U13503::kEnd);
        EXPECT_NEAR(ends[0].end_ts, server().now() + 10, 1);
    }

    ann.send(P20300{});
    EXPECT_EQ(ann.takeAll<U20301>().back().status, U20301::kKilled);
    // The notice of the first entry is cleared, since an empty queue is what shows that the second
    // entry was refused.
    ann.takeAll<U20310>();
    ann.send(P20302{});
    advance(0.1);
    EXPECT_TRUE(ann.takeAll<U20310>().empty()) << "a killed boss is not fought again";
    // The result's button leaves at once; whoever stays is sent back when the scene's count ends.
    bo.send(P13502{});
    advance(0.1);
    EXPECT_EQ(mapOf(bo), kFieldMap);
    EXPECT_EQ(mapOf(ann), kShareBossMap);
    // The scene closes about 10 seconds after the kill, so 11 more are enough to send back whoever
    // stayed.
    advance(11);
    EXPECT_EQ(mapOf(ann), kFieldMap);
}

TEST_F(ServerShareBoss, ABossRunsAwayAtItsTimeAndEndsTheFightOfThoseInIt) {
    constexpr int kEscape = 5;
    // The time is shortened before the summon, so that this boss is due to run 5 seconds after it
    // appears.
    config::edit(config::ShareBossData).DATA1.escape.value = kEscape;
    GameClient ann = summoner("安");
    into(ann, P20302{});
    // A small blow puts the role on the damage list while the boss lives on to escape.
    strike(ann, 10);
    advance(kEscape);
    EXPECT_EQ(ann.take<U20305>().type, 2);
    const std::vector<U13503> ends = ann.takeAll<U13503>();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].end_ts, server().now() + 10, 1);
    ann.send(P20300{});
    EXPECT_EQ(ann.takeAll<U20301>().back().status, U20301::kEscaped);
    advance(11);
    EXPECT_EQ(mapOf(ann), kFieldMap);
}

// A boss that its summoner left standing at a stop stands again for it, with the health and the damage that it had;
// a boss summoned after the restart has a fight of its own, which neither the hits nor the end of the other reach.
TEST_F(ServerShareBoss, ASummonedBossOutlastsARestartAndANewSummonNeverTakesItsFightId) {
    uint32_t hpBefore = 0;
    {
        GameClient ann = summoner("安");
        into(ann, P20302{});
        strike(ann, 100);
        advance(1.1);
        ann.send(P20300{});
        const U20301 hurt = ann.take<U20301>();
        hpBefore = hurt.hp;
        ASSERT_LT(hpBefore, hurt.hp_max);
    }
    restart();
    // The other role summons before the first one comes back. Its fight must get an id that the
    // returning boss does not hold, and this order would show a clash.
    GameClient bo = summoner("波");
    GameClient ann = member("安");
    ann.send(P20300{});
    const U20301 back = ann.take<U20301>();
    EXPECT_EQ(back.status, U20301::kPresent);
    const std::vector<BossFight*> standing = fights().fightsOn(kShareBossMap);
    ASSERT_EQ(standing.size(), 2u) << "each summoner's own";
    EXPECT_NE(standing[0]->spec.fid, standing[1]->spec.fid);
    // The returning role's fight was added last and so stands second; the health check below
    // confirms that the right one was picked.
    BossFight& anns = *standing[1];
    EXPECT_EQ(fights().hpOf(anns), hpBefore);
    // First place in the ranking of this fight shows that the damage dealt before the restart was
    // restored with the boss.
    EXPECT_EQ(anns.placeOf(ann.session().role().id), 1) << "its damage is kept";

    into(ann, P20302{});
    const auto& row = config::ShareBossData.DATA3.at(static_cast<int>(back.base_id));
    const int64_t owned = bag().count(ann.session(), row.gain_hurt.at(0).base_id);
    // Two bosses stand on this map, so the blow names its creature and does not rely on the
    // fixture's choice.
    BossTest::strike(ann, anns.creatureId, int64_t{back.hp_max} * 2);
    advance(0.2);
    EXPECT_EQ(ann.take<U20305>().type, 1);
    EXPECT_EQ(bag().count(ann.session(), row.gain_hurt.at(0).base_id), owned + row.gain_hurt.at(0).num);
    // Had the two fights shared an id, this kill would have ended the other role's boss as well.
    bo.send(P20300{});
    EXPECT_EQ(bo.takeAll<U20301>().back().status, U20301::kPresent) << "the other boss stands";
    EXPECT_TRUE(standing[0]->isAlive());
}

// A data folder without the server's own file, as an earlier version left it: the fight ids that the roles hold are
// still not minted again.
TEST_F(ServerShareBoss, AFolderWithoutTheServersOwnFileMintsNoFightIdThatARoleHolds) {
    // The client is dropped at once, and what remains is the saved role with its boss.
    summoner("安");
    restartWithoutServerFile();
    // Again the new summon comes before the first role returns, so the id already taken has to be
    // known without that role being in play.
    GameClient bo = summoner("波");
    GameClient ann = member("安");
    const std::vector<BossFight*> standing = fights().fightsOn(kShareBossMap);
    ASSERT_EQ(standing.size(), 2u);
    EXPECT_NE(standing[0]->spec.fid, standing[1]->spec.fid);
}

}  // namespace
}  // namespace devserver
