#include "data/proto/proto_154.h"
#include "data/proto/proto_308.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/guild/Guilds.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint32_t kGuildTargets = 100500;
constexpr uint32_t kPalace = 100700;
constexpr uint32_t kGroupBuy = 101800;

constexpr uint32_t guildEventKindsLib(uint32_t event, uint32_t n) {
    return event * 10000 + n;
}

/// The guild targets, the palace lord and the group buy as this server checks and pays them: a guild of a founder, a
/// member who became chief after him, and a plain member, beside a player of another guild.
class ServerGuildEvents : public WorldTest {
protected:
    ServerGuildEvents() : founder(play("宗主甲")), heir(play("继任乙")), plain(play("成员丙")), rival(play("外宗丁")) {
        roles().set(founder.session(), "assets_gold", 10'000);
        founder.send(P15404{.type = 1, .name = "青丘宗", .desc = "公告"});
        guild = store().guilds.ofMember(id(founder));
        for (GameClient* player : {&heir, &plain}) {
            player->send(P15405{.gid = guild->gid});
            founder.send(P15408{.list = {{.rid = id(*player), .res = 1}}});
        }
        roles().set(rival.session(), "assets_gold", 10'000);
        rival.send(P15404{.type = 1, .name = "白鹿宗", .desc = "公告"});
        // Our guild leads the ranking, and so holds the palace.
        for (Guild* other : store().guilds.all()) other->exp = 0;
        guild->lev = store().guilds.ranked().front()->lev;
        guild->exp = 1;
    }

    static Int64 id(const GameClient& player) { return player.session().role().id; }
    /// Claims and tells whether it was granted, taking the answers.
    static bool claim(GameClient& client, uint32_t row) {
        client.send(P30805{.lib = row});
        const std::vector<U30806> granted = client.takeAll<U30806>();
        const bool refused = !client.takeAll<U10005>().empty();
        EXPECT_EQ(granted.empty(), refused) << row;
        return !granted.empty() && granted.front().lib == row;
    }
    static U30822 targets(GameClient& client) {
        client.takeAll<U30822>();
        client.send(P30803{.id = kGuildTargets});
        return client.take<U30822>();
    }
    static U30804 data(GameClient& client, uint32_t event) {
        client.takeAll<U30804>();
        client.send(P30803{.id = event});
        return client.takeAll<U30804>().back();
    }
    int64_t gold(GameClient& client, std::string_view label = "assets_gold") {
        return roles().get(client.session(), label);
    }

    GameClient founder, heir, plain, rival;
    Guild* guild = nullptr;
};

TEST_F(ServerGuildEvents, OnlyTheChiefClaimsAGuildTargetAndTheFoundingOneOnlyTheChiefWhoFoundedIt) {
    const U30822 standing = targets(founder);
    ASSERT_EQ(standing.list.size(), 7u);
    EXPECT_EQ(standing.list[0].type, 1);
    EXPECT_EQ(standing.list[0].is_alredy, 1);
    // Three members: the founding target is reached, five members are not.
    EXPECT_EQ(standing.list[2].num, 3u);
    EXPECT_EQ(standing.list[2].is_alredy, 0);

    EXPECT_FALSE(claim(plain, guildEventKindsLib(kGuildTargets, 1)));
    EXPECT_FALSE(claim(founder, guildEventKindsLib(kGuildTargets, 3)));
    EXPECT_TRUE(claim(founder, guildEventKindsLib(kGuildTargets, 1)));
    EXPECT_FALSE(claim(founder, guildEventKindsLib(kGuildTargets, 1)));
    EXPECT_EQ(targets(founder).his.size(), 1u);

    // The heir who did not found the guild leads it now; what the guild has had, it has had, whoever claimed it.
    guild->member(id(founder))->job = 5;
    guild->member(id(heir))->job = 1;
    EXPECT_FALSE(claim(heir, guildEventKindsLib(kGuildTargets, 1)));
    EXPECT_FALSE(claim(founder, guildEventKindsLib(kGuildTargets, 6)));
    EXPECT_TRUE(claim(heir, guildEventKindsLib(kGuildTargets, 6)));  // level 2
    guild->member(id(heir))->job = 5;
    guild->member(id(founder))->job = 1;
    EXPECT_FALSE(claim(founder, guildEventKindsLib(kGuildTargets, 6)));
    EXPECT_FALSE(claim(founder, guildEventKindsLib(kGuildTargets, 99)));
    EXPECT_EQ(targets(plain).his.size(), 2u) << "every member sees the guild's claims";
}

TEST_F(ServerGuildEvents, AnElderAppointedReachesTheChiefsGuildInformationWhichTheElderTargetIsAskedAgainBy) {
    EXPECT_EQ(targets(founder).list[1].num, 0u);
    founder.takeAll<U15403>();
    plain.takeAll<U15403>();
    founder.send(P15411{.rid = id(plain), .job = 3});
    // The client asks the targets again on each guild information, and has no other moment to.
    EXPECT_FALSE(founder.takeAll<U15403>().empty());
    EXPECT_FALSE(plain.takeAll<U15403>().empty());
    const U30822 standing = targets(founder);
    EXPECT_EQ(standing.list[1].type, 2);
    EXPECT_EQ(standing.list[1].num, 1u);
    EXPECT_EQ(standing.list[1].is_alredy, 0) << "two elders are asked for";
}

TEST_F(ServerGuildEvents, ThePalaceLinesGoByGuildAndPostAndEachRoleClaimsOne) {
    founder.send(P30803{.id = kPalace});
    const U30823 palace = founder.take<U30823>();
    EXPECT_EQ(palace.guild_id, guild->gid);
    ASSERT_EQ(palace.list.size(), 3u);

    EXPECT_FALSE(claim(founder, guildEventKindsLib(kPalace, 2)));  // the chief takes the chief's line
    EXPECT_FALSE(claim(founder, guildEventKindsLib(kPalace, 3)));
    EXPECT_TRUE(claim(founder, guildEventKindsLib(kPalace, 1)));
    EXPECT_FALSE(claim(founder, guildEventKindsLib(kPalace, 2)));

    EXPECT_FALSE(claim(plain, guildEventKindsLib(kPalace, 1)));
    EXPECT_FALSE(claim(plain, guildEventKindsLib(kPalace, 3)));
    EXPECT_TRUE(claim(plain, guildEventKindsLib(kPalace, 2)));

    EXPECT_FALSE(claim(rival, guildEventKindsLib(kPalace, 1)));
    EXPECT_FALSE(claim(rival, guildEventKindsLib(kPalace, 2)));
    EXPECT_TRUE(claim(rival, guildEventKindsLib(kPalace, 3)));
    EXPECT_FALSE(claim(rival, guildEventKindsLib(kPalace, 3)));

    GameClient loner = play("散人");
    EXPECT_FALSE(claim(loner, guildEventKindsLib(kPalace, 3)));
}

TEST_F(ServerGuildEvents, ThePalacesStandingsGoOutAgainAsThePalaceOrARolesGuildChanges) {
    GameClient loner = play("散人");
    skip(1);
    for (GameClient* player : {&founder, &plain, &rival, &loner}) player->takeAll<U30823>();
    skip(1);
    EXPECT_TRUE(founder.takeAll<U30823>().empty()) << "nothing changed";

    // The rival's guild passes ours, and so holds the palace: every role in play learns it.
    Guild* rivals = store().guilds.ofMember(id(rival));
    rivals->lev = guild->lev + 1;
    skip(1);
    for (GameClient* player : {&founder, &plain, &rival, &loner}) {
        const std::vector<U30823> sent = player->takeAll<U30823>();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().guild_id, rivals->gid);
    }
    // A role without a guild took no part; once in one, it has.
    loner.send(P15405{.gid = guild->gid});
    founder.send(P15408{.list = {{.rid = id(loner), .res = 1}}});
    skip(1);
    const std::vector<U30823> joined = loner.takeAll<U30823>();
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined.front().list.at(2).is_attend, 1);
    EXPECT_TRUE(founder.takeAll<U30823>().empty());
}

TEST_F(ServerGuildEvents, AGroupIsBoughtOnceForItsCurrencyAndItsMilestonesPayOnlyItsBuyers) {
    // Group 1: 300 gold at 5, with made-up buyers past its first milestone of 10; group 3 is sold for bound gold.
    const U30804 before = data(plain, kGroupBuy);
    ASSERT_EQ(before.list.size(), 3u);
    const uint32_t buyers = before.list[0].value;
    EXPECT_GE(buyers, 10u);
    EXPECT_LT(buyers, 20u);

    roles().set(plain.session(), "assets_gold", 299);
    EXPECT_FALSE(claim(plain, guildEventKindsLib(kGroupBuy, 11)));  // a milestone before buying
    EXPECT_FALSE(claim(plain, guildEventKindsLib(kGroupBuy, 10)));  // short of gold
    roles().set(plain.session(), "assets_gold", 300);
    EXPECT_TRUE(claim(plain, guildEventKindsLib(kGroupBuy, 10)));
    EXPECT_EQ(gold(plain), 0);
    EXPECT_FALSE(claim(plain, guildEventKindsLib(kGroupBuy, 10)));
    EXPECT_EQ(data(plain, kGroupBuy).list[0].value, buyers + 1);

    EXPECT_TRUE(claim(plain, guildEventKindsLib(kGroupBuy, 11)));
    EXPECT_FALSE(claim(plain, guildEventKindsLib(kGroupBuy, 11)));
    EXPECT_FALSE(claim(plain, guildEventKindsLib(kGroupBuy, 12)));  // 20 buyers not reached
    EXPECT_FALSE(claim(plain, guildEventKindsLib(kGroupBuy, 17)));  // no such row

    roles().set(plain.session(), "assets_gold_bind", 200);
    roles().set(plain.session(), "assets_gold", 500);
    EXPECT_TRUE(claim(plain, guildEventKindsLib(kGroupBuy, 30)));
    EXPECT_EQ(gold(plain, "assets_gold_bind"), 0);
    EXPECT_EQ(gold(plain), 500);
}

}  // namespace
}  // namespace devserver
