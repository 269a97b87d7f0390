/*
 * Takes a guild's treasury through its requests: a member applies for an item, a post holder sees
 * who applied and hands the item out, and the log names giver and receiver. The fixture founds a
 * guild of a chief and one member and fills the treasury by GM command. Tests send a request, read
 * the replies and then look at the Guild in the store. Taking messages empties their queue, so a
 * check that nothing came covers what followed the last take.
 */
#include "data/cfg/GuildData.h"
#include "data/proto/proto_152.h"
#include "data/proto/proto_154.h"
#include "devserver/features/guild/Guilds.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerGuildStore : public GameTest {
protected:
    // Both players enter first, as the guild is built from their role ids. The two takeAll calls
    // drop the U15432 messages of the setup, so that the tests count their own.
    ServerGuildStore() : chief(play("宗主")), member(play("弟子")) {
        Guild& guild = store().guilds.create("青云", {.rid = chief.session().role().id, .name = "宗主", .lev = 120}, 2,
                                             server().now());
        joinGuild(server(), guild, {.rid = member.session().role().id, .name = "弟子", .lev = 90});
        (*server().findGmCommand("宗门宝库"))(chief.session(), {"宗门宝库"});
        chief.takeAll<U15432>();
        member.takeAll<U15432>();
    }

    Guild& guild() { return *guildOf(server(), chief.session().role().id); }
    GuildMemberEntry& memberEntry() { return *guild().member(member.session().role().id); }
    // Needs a treasury that is not empty. Tests keep the id, since after a handing out the front
    // is another item.
    uint32_t firstItem() { return guild().treasury.front().item.id; }

    GameClient chief;
    GameClient member;
};

TEST_F(ServerGuildStore, AMemberAppliesOnlyWithTheContributionNeeded) {
    const uint32_t item = firstItem();
    // One short of the table's limit, so that the 1 added below lands exactly on it and shows that
    // the limit itself is enough.
    memberEntry().total_fund = static_cast<uint32_t>(config::GuildData.DATA5.apply_store.value - 1);
    member.send(P15434{.id = item});
    EXPECT_TRUE(member.takeAll<U15432>().empty());
    EXPECT_TRUE(guild().treasury.front().applicants.empty());

    memberEntry().total_fund += 1;
    member.send(P15434{.id = item});
    // The repeat is answered with the contents too, hence two messages, but the member stays a
    // single applicant.
    member.send(P15434{.id = item});
    const auto contents = member.takeAll<U15432>();
    ASSERT_EQ(contents.size(), 2u);
    ASSERT_EQ(contents.back().list1.size(), 1u);
    EXPECT_EQ(contents.back().list1.front().id, item);
    EXPECT_EQ(guild().treasury.front().applicants.size(), 1u) << "applying again changes nothing";

    chief.send(P15435{.id = item});
    const auto applicants = chief.take<U15436>();
    ASSERT_EQ(applicants.list.size(), 1u);
    EXPECT_EQ(applicants.list.front().name, "弟子");
}

TEST_F(ServerGuildStore, OnlyAPostWithThePowerHandsOutAndOnlyToAMember) {
    const uint32_t item = firstItem();
    const size_t items = guild().treasury.size();
    member.send(P15435{.id = item});
    member.send(P15437{.id = item, .rid = member.session().role().id});
    EXPECT_TRUE(member.takeAll<U15436>().empty());
    EXPECT_TRUE(member.takeAll<U15433>().empty());
    EXPECT_EQ(guild().treasury.size(), items);

    // No member has this id, so the chief's power alone does not suffice.
    chief.send(P15437{.id = item, .rid = {0, 424242}});
    EXPECT_EQ(guild().treasury.size(), items) << "not to a stranger";

    member.takeAll<U15202>();
    chief.send(P15437{.id = item, .rid = member.session().role().id});
    EXPECT_EQ(member.take<U15433>().id, item);
    EXPECT_EQ(chief.take<U15433>().id, item);
    EXPECT_EQ(guild().treasury.size(), items - 1);
    EXPECT_FALSE(member.takeAll<U15202>().empty()) << "the item comes by mail";
    // The item has left the treasury by now, so its id finds nothing to hand out.
    chief.send(P15437{.id = item, .rid = member.session().role().id});
    EXPECT_TRUE(chief.takeAll<U15433>().empty()) << "once only";

    member.send(P15438{});
    const auto log = member.take<U15439>();
    // One entry, so the refused tries above were not logged.
    ASSERT_EQ(log.list.size(), 1u);
    EXPECT_EQ(log.list.front().name, "宗主");
    EXPECT_EQ(log.list.front().to_name, "弟子");
    EXPECT_EQ(log.list.front().items.front().id, item);
}

// The guild's file loses the item before the receiver's mail holds it: were it written after, a guild's file that
// cannot be written would keep the item that the mail hands out too.
TEST_F(ServerGuildStore, AHandOutThatTheGuildsFileCannotKeepIsRefusedAndMailsNothing) {
    const uint32_t item = firstItem();
    const size_t items = guild().treasury.size();
    advance(3);
    const std::filesystem::path file = fileOf(guild());
    blockWritesTo(file);
    member.takeAll<U15202>();
    chief.takeAll<U10005>();
    chief.send(P15437{.id = item, .rid = member.session().role().id});
    EXPECT_THAT(chief.take<U10005>().msg, testing::HasSubstr(Session::kNotSaved));
    EXPECT_TRUE(member.takeAll<U15202>().empty()) << "no mail";
    EXPECT_TRUE(chief.takeAll<U15433>().empty());
    ASSERT_EQ(guild().treasury.size(), items);
    // The refusal puts the item back at the front rather than at the end, so the order of the
    // treasury is kept.
    EXPECT_EQ(guild().treasury.front().item.id, item) << "in its place";

    unblockWritesTo(file);
    chief.send(P15437{.id = item, .rid = member.session().role().id});
    EXPECT_EQ(chief.take<U15433>().id, item);
    EXPECT_FALSE(member.takeAll<U15202>().empty());
}

}  // namespace
}  // namespace devserver
