/*
 * Checks friendship between real players, made-up players and wandering ones: applying, answering,
 * parting, searching, and what friends are told of each other. Most tests bring two clients into
 * one server, let one act and read the messages that arrive at the other. A relation list, U15111,
 * carries a type that tells friends (1) from applications (4), and the window's full lists come
 * with U15101. Requests are answered while they are sent, so the clock is advanced just where
 * something has to happen by itself, such as a made-up player joining a guild.
 */
#include "data/proto/proto_102.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_154.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

using ServerFriends = GameTest;

std::vector<std::string> namesOf(const std::vector<RelationRecord>& list) {
    std::vector<std::string> names;
    for (const RelationRecord& record : list) names.push_back(record.name);
    return names;
}

TEST_F(ServerFriends, AnApplicationWaitsForItsAnswerAndMakesFriendsOnBothSides) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    // The two sides hear different things: the applicant gets a confirmation, and the other gets
    // the applicant's row in a list of type 4.
    ann.send(P15102{.rid = bo.session().role().id, .type = 1});
    EXPECT_EQ(ann.take<U15103>().type, 1);
    const U15111 applied = bo.take<U15111>();
    EXPECT_EQ(applied.type, 4);
    ASSERT_EQ(applied.list.size(), 1u);
    EXPECT_EQ(applied.list[0].name, "阿青");
    // The same application again must not reach the other player a second time while the first
    // still waits for its answer.
    ann.send(P15102{.rid = bo.session().role().id, .type = 1});
    EXPECT_TRUE(bo.takeAll<U15111>().empty()) << "one application is enough";

    // Accepting moves the row from one list to the other: the application is taken away with
    // U15110 of type 4, then the friend is added with U15111 of type 1. The applicant gets a
    // friend's row as well.
    bo.send(P15105{.rid = ann.session().role().id, .res = 1});
    EXPECT_EQ(bo.take<U15110>().type, 4);
    EXPECT_EQ(bo.take<U15111>().type, 1);
    EXPECT_EQ(ann.take<U15111>().list.at(0).name, "阿丘");
    // The first answer used up the application, so a second has nothing to remove and brings no
    // message.
    bo.send(P15105{.rid = ann.session().role().id, .res = 1});
    EXPECT_TRUE(bo.takeAll<U15110>().empty()) << "answered already";

    ann.send(P15100{});
    EXPECT_THAT(namesOf(ann.take<U15101>().friend_), testing::ElementsAre("阿丘"));
    // Parting is told to both sides, and each message carries the id of the other player.
    ann.send(P15109{.type = 1, .rid = bo.session().role().id});
    EXPECT_EQ(ann.take<U15110>().rid, bo.session().role().id);
    EXPECT_EQ(bo.take<U15110>().rid, ann.session().role().id);
}

TEST_F(ServerFriends, AFriendsRowAndASearchNameTheGuildThatItJoinedSince) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    ann.send(P15102{.rid = bo.session().role().id, .type = 1});
    bo.send(P15105{.rid = ann.session().role().id, .res = 1});
    ann.send(P15100{});
    EXPECT_EQ(ann.take<U15101>().friend_.at(0).guild_name, "") << "no guild yet";

    auto& roles = server().feature<RoleFeature>();
    // Level and gold are set directly, so that founding the guild does not depend on play. The
    // store is asked before the friend's row is, which tells a guild that was not founded from a
    // row that is out of date.
    roles.set(bo.session(), "role_lev", 100);
    roles.set(bo.session(), "assets_gold", 10'000);
    bo.send(P15404{.type = 1, .name = "青丘宗", .desc = "公告"});
    ASSERT_NE(store().guilds.ofMember(bo.session().role().id), nullptr);
    ann.send(P15100{});
    EXPECT_EQ(ann.take<U15101>().friend_.at(0).guild_name, "青丘宗") << "the window asks again at every opening";
    ann.send(P15113{.name = "阿丘"});
    EXPECT_EQ(ann.take<U15114>().guild_name, "青丘宗");
}

// The made-up player who applies to every new role joins the guild that the role founds, as made-up players do: its
// application names that guild from then on.
TEST_F(ServerFriends, AMadeUpApplicantNamesTheGuildThatItJoinedSince) {
    // Three made-up players are in the world, but one application waits for the new role. Its row
    // is kept as it was before the guild exists, because its rid is needed to find the same player
    // later.
    restart(3);
    GameClient ann = play("阿青");
    ann.send(P15100{});
    const std::vector<RelationRecord> before = ann.take<U15101>().apply;
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].guild_name, "");

    auto& roles = server().feature<RoleFeature>();
    roles.set(ann.session(), "role_lev", 100);
    roles.set(ann.session(), "assets_gold", 10'000);
    ann.send(P15404{.type = 1, .name = "听风", .desc = "公告"});
    // The settings are sent before the clock moves, since the joining is left to the minute that
    // follows.
    ann.send(P15414{.set_auto = 1, .set_fc = 0});
    // A minute goes by in ticks of a sixteenth of a second, 960 of them, as the server acts for
    // made-up players while it ticks.
    advance(60);
    ASSERT_EQ(store().guilds.ofMember(before[0].rid), store().guilds.ofMember(ann.session().role().id));
    ann.send(P15100{});
    EXPECT_EQ(ann.take<U15101>().apply.at(0).guild_name, "听风");
}

TEST_F(ServerFriends, AFriendInPlayHearsWhenTheOtherComesAndGoes) {
    GameClient ann = play("阿青");
    {
        // The inner block ends this client's life right after its session is closed, so nothing
        // can use it when the same player comes back as another client.
        GameClient bo = play("阿丘");
        ann.send(P15102{.rid = bo.session().role().id, .type = 1});
        bo.send(P15105{.rid = ann.session().role().id, .res = 1});
        // The message about the new friendship is of the same kind as the one about leaving. It is
        // dropped here, so that the take below reads the departure.
        ann.takeAll<U15111>();
        server().close(bo.session());
    }
    const U15111 gone = ann.take<U15111>();
    EXPECT_EQ(gone.type, 1);
    EXPECT_EQ(gone.list.at(0).name, "阿丘");
    // A logout of 0 means online, and any other value means that the player is away, so this field
    // alone tells going from coming.
    EXPECT_NE(gone.list.at(0).logout, 0u);

    GameClient back = play("阿丘");
    const U15111 came = ann.take<U15111>();
    EXPECT_EQ(came.list.at(0).rid, back.session().role().id);
    EXPECT_EQ(came.list.at(0).logout, 0u);
    EXPECT_TRUE(back.takeAll<U15111>().empty()) << "the one who comes is told nothing of it";
}

TEST_F(ServerFriends, ARealPlayersPowerIsToldWhereverOthersSeeIt) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    // The power is read from the role once and must then appear unchanged in an application, a
    // search result and a private message.
    const uint32_t power = static_cast<uint32_t>(server().feature<RoleFeature>().get(ann.session(), "role_fc"));
    ASSERT_GT(power, 0u);
    ann.send(P15102{.rid = bo.session().role().id, .type = 1});
    EXPECT_EQ(bo.take<U15111>().list.at(0).fc, power);
    bo.send(P15113{.name = "阿青"});
    EXPECT_EQ(bo.take<U15114>().fc, power);
    ann.send(P10203{.id = bo.session().role().id, .name = "阿丘", .msg = "在吗"});
    EXPECT_EQ(bo.take<U10204>().fc, power);

    // The application was left unanswered on purpose: its row is still in the list after the
    // applicant has gone, and the row still has to show a power.
    server().close(ann.session());
    bo.send(P15100{});
    EXPECT_EQ(bo.take<U15101>().apply.at(0).fc, power) << "as last seen, while offline";
}

TEST_F(ServerFriends, MadeUpPlayersApplyOnceAcceptAtOnceAndOneIsOfAnotherServer) {
    restart(8);
    GameClient ann = play("阿青");
    ann.send(P15100{});
    const U15101 lists = ann.take<U15101>();
    ASSERT_EQ(lists.apply.size(), 1u);
    ASSERT_EQ(lists.enemy.size(), 1u) << "one made-up player has defeated the newcomer";
    EXPECT_NE(lists.enemy[0].event_map, 0u);
    // The defeat lies in the past, though the role was made a moment ago.
    EXPECT_LT(lists.enemy[0].event_time, server().now());

    ann.send(P15113{.name = "青岚"});
    const U15114 found = ann.take<U15114>();
    // The id comes from the search, as the application names its target by rid. No tick is needed
    // between the request and the new friend's row.
    ann.send(P15102{.rid = found.rid, .type = 1});
    EXPECT_EQ(ann.take<U15111>().list.at(0).name, "青岚");
    ann.send(P15116{.rid = found.rid});
    EXPECT_EQ(ann.take<U15117>().online, 1);

    // This player can be found by name like the others, yet an application to it makes no friend.
    ann.send(P15113{.name = "远客白露"});
    ann.send(P15102{.rid = ann.take<U15114>().rid, .type = 1});
    EXPECT_TRUE(ann.takeAll<U15111>().empty());
    // A name that nobody bears gets no reply at all, not an empty one.
    ann.send(P15113{.name = "无此人"});
    EXPECT_TRUE(ann.takeAll<U15114>().empty());
}

// A wandering player reads nothing it is sent: it takes an application at once, as the made-up players do.
TEST_F(ServerFriends, AWanderingPlayerAcceptsAnApplicationAtOnceAndIsAFriendOnBothSides) {
    restart(2);
    GameClient ann = play("阿青");
    // The wanderers are looked up after the server has ticked; 0.1 seconds make two ticks.
    advance(0.1);
    ASSERT_EQ(wanderers().size(), 2u);
    Session& bot = *wanderers()[0];
    // Drops the lists that came with the login, so that the U15111 read further down belongs to
    // the application sent here.
    ann.takeAll<U15111>();

    ann.send(P15113{.name = bot.role().name});
    const U15114 found = ann.take<U15114>();
    EXPECT_EQ(found.rid, bot.role().id) << "found by name as any player";
    ann.send(P15102{.rid = found.rid, .type = 1});
    EXPECT_EQ(ann.take<U15103>().type, 1);
    const U15111 told = ann.take<U15111>();
    EXPECT_EQ(told.type, 1) << "a friend at once, not an application left waiting";
    ASSERT_EQ(told.list.size(), 1u);
    EXPECT_EQ(told.list[0].name, bot.role().name);
    EXPECT_EQ(told.list[0].lev, server().feature<RoleFeature>().get(bot, "role_lev"));
    EXPECT_EQ(told.list[0].logout, 0u) << "online";
    // Applying to a friend sends no second row, while the same request after the parting below
    // works again.
    ann.send(P15102{.rid = found.rid, .type = 1});
    EXPECT_TRUE(ann.takeAll<U15111>().empty()) << "a friend already";

    ann.send(P15100{});
    EXPECT_THAT(namesOf(ann.take<U15101>().friend_), testing::Contains(bot.role().name));
    ann.send(P15109{.type = 1, .rid = found.rid});
    EXPECT_EQ(ann.take<U15110>().rid, found.rid);
    ann.send(P15100{});
    EXPECT_THAT(namesOf(ann.take<U15101>().friend_), testing::Not(testing::Contains(bot.role().name)));
    // Had the parting cleared one side alone, the other side's leftover friendship could have
    // turned this application down.
    ann.send(P15102{.rid = found.rid, .type = 1});
    EXPECT_EQ(ann.take<U15111>().type, 1) << "and again after a parting, on both sides anew";
}

}  // namespace
}  // namespace devserver
