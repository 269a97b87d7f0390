/*
 * Follows a guild's red packets from grant to history: a GM command grants one, its owner hands it
 * out, members split it by grabbing, and made-up members grab as time passes. The owner and the
 * member share a guild, while the outsider has none and serves for the refusals. Packets are kept
 * in their owner's role, so a grab names the owner's id beside the packet's. Tests compare the
 * replies with that record and with the grabber's money.
 */
#include "data/proto/proto_102.h"
#include "data/proto/proto_154.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/features/hongbao/RedPackets.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerRedPackets : public WorldTest {
protected:
    ServerRedPackets() : owner(play("宗主")), member(play("弟子")), outsider(play("路人")) {
        Guild& guild = store().guilds.create("青云", {.rid = owner.session().role().id, .name = "宗主", .lev = 120}, 2,
                                             server().now());
        joinGuild(server(), guild, {.rid = member.session().role().id, .name = "弟子", .lev = 90});
    }

    // Looks the command up by its first word and passes it the whole list, that word included. The
    // list must not be empty and the command must exist, as neither is checked.
    std::string gm(GameClient& client, std::vector<std::string_view> words) {
        return (*server().findGmCommand(words.front()))(client.session(), words);
    }
    /// The owner's first general packet, handed out.
    uint32_t handOut(std::vector<std::string_view> grant = {"hongbao", "gold", "100", "3"}) {
        gm(owner, grant);
        // The new packet is the last of the list that answers the grant. The list that answers the
        // handing out stays in the owner's queue for the test to read or drop.
        const uint32_t id = owner.take<U15447>().list.back().id;
        owner.send(P15452{.id = id});
        return id;
    }
    // Fits the owner's packets and no one else's, since it sends the owner's id.
    void grab(GameClient& client, uint32_t id) { client.send(P15450{.rid = owner.session().role().id, .id = id}); }
    int64_t attr(GameClient& client, std::string_view label) { return roles().get(client.session(), label); }

    GameClient owner;
    GameClient member;
    GameClient outsider;
};

TEST_F(ServerRedPackets, AHandedOutPacketIsPostedToTheGuildAndListedAgain) {
    const uint32_t id = handOut();
    const U15447 list = owner.take<U15447>();
    EXPECT_EQ(list.type, 0u);
    ASSERT_EQ(list.list.size(), 1u);
    EXPECT_EQ(list.list[0].status, 1);
    // Handing out turns the status from 0 to 1 and leaves 24 hours for grabbing.
    EXPECT_EQ(list.list[0].valid_ts, server().now() + 24 * 3600);

    const U10202 line = member.take<U10202>();
    EXPECT_EQ(line.channel, 6);
    // The chat line names the owner and the packet, the same pair that a grab request carries.
    EXPECT_EQ(line.msg, fmt::format("{{guild_red,{},{}}}", owner.session().role().id.number(), id));
    EXPECT_TRUE(outsider.takeAll<U10202>().empty());
}

TEST_F(ServerRedPackets, OnlyTheOwnersUnsentUnexpiredPacketIsHandedOutAndOnlyByAGuildMember) {
    gm(outsider, {"hongbao"});
    const uint32_t outsiders = outsider.take<U15447>().list.back().id;
    outsider.send(P15452{.id = outsiders});
    EXPECT_TRUE(outsider.takeAll<U15447>().empty()) << "no guild";

    const uint32_t id = handOut();
    // Drops the list that handOut left, so that a list found below could come from the repeated
    // request alone.
    owner.takeAll<U15447>();
    owner.send(P15452{.id = id});
    EXPECT_TRUE(owner.takeAll<U15447>().empty()) << "once";
    member.send(P15452{.id = id});
    EXPECT_TRUE(member.takeAll<U15447>().empty()) << "not the member's packet";

    gm(owner, {"hongbao"});
    const uint32_t late = owner.take<U15447>().list.back().id;
    // One second more than two days, which is past the time for handing out a granted packet.
    skip(2 * 86400 + 1);
    owner.send(P15452{.id = late});
    // Status 0 in the owner's record shows that the late request changed nothing.
    EXPECT_EQ(redPacketsOf(owner.session().role(), 0).back().status, 0) << "expired";
}

TEST_F(ServerRedPackets, GrabsSplitThePacketOncePerMemberAndPayTheGrabber) {
    const uint32_t id = handOut({"hongbao", "copper", "1000", "2"});
    const int64_t copper = attr(member, "assets_copper");
    grab(member, id);
    const U15451 first = member.take<U15451>();
    ASSERT_EQ(first.history.size(), 1u);
    EXPECT_EQ(first.num, 1);
    EXPECT_GE(first.val, 1u);
    EXPECT_LT(first.val, 1000u) << "a share is left for the last portion";
    EXPECT_EQ(attr(member, "assets_copper"), copper + first.val);
    EXPECT_EQ(first.best_rid, member.session().role().id);

    // The grab is answered with the packet's state, but the count stays at 1.
    grab(member, id);
    EXPECT_EQ(member.take<U15451>().num, 1) << "a member grabs once";
    grab(outsider, id);
    EXPECT_TRUE(outsider.takeAll<U15451>().empty()) << "not of the guild";

    grab(owner, id);
    const U15451 last = owner.take<U15451>();
    EXPECT_EQ(last.num, 2);
    // In the reply, val is the total taken so far, and the shares are in history. If the first
    // grab got 400, the second entry is 600 and val is 1000.
    EXPECT_EQ(last.val, 1000u) << "the last portion takes the rest";
    EXPECT_EQ(last.history[1].val, 1000u - first.val);

    // A member who joined after the packet was posted and has grabbed nothing, so the lack of a
    // portion is the one thing against them.
    GameClient late = play("迟到");
    joinGuild(server(), *guildOf(server(), owner.session().role().id),
              {.rid = late.session().role().id, .name = "迟到"});
    const int64_t lateCopper = attr(late, "assets_copper");
    grab(late, id);
    EXPECT_EQ(late.take<U15451>().num, 2) << "all taken: the state, and nothing paid";
    EXPECT_EQ(attr(late, "assets_copper"), lateCopper);

    member.send(P15448{});
    const U15449 history = member.take<U15449>();
    ASSERT_EQ(history.list.size(), 1u);
    EXPECT_EQ(history.list[0].rid, owner.session().role().id);
    EXPECT_EQ(history.list[0].val, first.val);
}

// The owner's file records a grab before the grabber is paid: a grab that it cannot keep is refused and pays nothing,
// and a grab that the grabber's own record names is not made again, though the packet lost it.
TEST_F(ServerRedPackets, AGrabThatTheOwnersFileCannotKeepPaysNothingAndNoneIsMadeTwice) {
    // Three portions, so that some are still free at each later grab and an empty packet cannot
    // explain a refusal.
    const uint32_t id = handOut({"hongbao", "copper", "1000", "3"});
    const int64_t copper = attr(member, "assets_copper");
    advance(3);
    const std::filesystem::path file = fileOf(owner.session().role());
    blockWritesTo(file);
    member.takeAll<U10005>();
    grab(member, id);
    EXPECT_THAT(member.take<U10005>().msg, testing::HasSubstr(Session::kNotSaved));
    EXPECT_EQ(attr(member, "assets_copper"), copper);
    // The failed grab is taken out of the packet again, so the retry below counts as the first.
    EXPECT_TRUE(redPacketsOf(owner.session().role(), 0).back().history.empty());

    unblockWritesTo(file);
    grab(member, id);
    const U15451 grabbed = member.take<U15451>();
    ASSERT_EQ(grabbed.num, 1);
    EXPECT_EQ(attr(member, "assets_copper"), copper + grabbed.val);

    // As an owner's file written before the grab would read back.
    proto::RedPacketRecord& packet = redPacketsOf(owner.session().role(), 0).back();
    packet.history.clear();
    packet.num = 0;
    packet.val = 0;
    grab(member, id);
    // Answered with the emptied packet's state, so no new portion was taken.
    EXPECT_EQ(member.take<U15451>().num, 0);
    EXPECT_EQ(attr(member, "assets_copper"), copper + grabbed.val) << "paid once";
}

TEST_F(ServerRedPackets, NoGrabAfterTheGrabTimeOrOfAPacketNotHandedOut) {
    gm(owner, {"hongbao"});
    const uint32_t unsent = owner.take<U15447>().list.back().id;
    // A packet not handed out and an id that does not exist bring no reply, while the expired one
    // below is still answered with its state.
    grab(member, unsent);
    EXPECT_TRUE(member.takeAll<U15451>().empty());
    grab(member, 999);
    EXPECT_TRUE(member.takeAll<U15451>().empty());

    const uint32_t id = handOut();
    // One second past the 24 hours set when the packet was handed out.
    skip(24 * 3600 + 1);
    grab(member, id);
    EXPECT_EQ(member.take<U15451>().num, 0) << "expired: the state only";
}

TEST_F(ServerRedPackets, MadeUpMembersGrabAndLeaveTheLastPortion) {
    Guild& guild = *guildOf(server(), owner.session().role().id);
    // Four made-up members for three portions: enough to empty the packet, so the portion left
    // over is held back and not merely untaken.
    for (int i = 1; i <= 4; ++i) {
        guild.members.push_back({.rid = Int64::of(900 + i), .name = fmt::format("路人{}", i), .madeUp = 1});
    }
    const uint32_t id = handOut({"hongbao", "gold", "100", "3"});
    advance(30);
    const std::vector<RedPacketRecord>& packets = redPacketsOf(owner.session().role(), 0);
    const auto packet = std::ranges::find(packets, id, &RedPacketRecord::id);
    ASSERT_NE(packet, packets.end());
    EXPECT_EQ(packet->num, 2) << "one portion is left for the players";
    EXPECT_FALSE(owner.takeAll<U15447>().empty()) << "the owner sees the grabs";
}

TEST_F(ServerRedPackets, MadeUpMembersGoOnGrabbingAPacketHandedOutBeforeARestart) {
    Guild& guild = *guildOf(server(), owner.session().role().id);
    for (int i = 1; i <= 4; ++i) {
        guild.members.push_back({.rid = Int64::of(900 + i), .name = fmt::format("路人{}", i), .madeUp = 1});
    }
    const uint32_t id = handOut({"hongbao", "gold", "100", "3"});
    const Int64 ownerId = owner.session().role().id;
    // No time passes between the handing out and the restart, so the grabs counted below were made
    // by the restarted server.
    restart();
    advance(30);
    // Read from the store by the copied id, as the owner does not enter again. The grabbing goes
    // on without its owner online.
    const std::vector<RedPacketRecord>& packets = redPacketsOf(*store().roles.find(ownerId), 0);
    const auto packet = std::ranges::find(packets, id, &RedPacketRecord::id);
    ASSERT_NE(packet, packets.end());
    EXPECT_EQ(packet->num, 2);
}

TEST_F(ServerRedPackets, OnlyTheKindsThatExistAreListedAndNoOtherEntersTheRolesRecord) {
    outsider.takeAll<U15447>();
    const size_t kinds = outsider.session().role().state<RedPackets>().byKind.size();
    // Kinds that do not exist, among them one that fits an unsigned 32-bit number but not a signed
    // one.
    for (const uint32_t kind : {1u, 7u, 101901u, 4'000'000'000u}) outsider.send(P15446{.type = kind});
    EXPECT_TRUE(outsider.takeAll<U15447>().empty());
    // The count is unchanged, so asking for unknown kinds cannot make the role's record grow.
    EXPECT_EQ(outsider.session().role().state<RedPackets>().byKind.size(), kinds);

    outsider.send(P15446{});
    EXPECT_EQ(outsider.takeAll<U15447>().size(), 1u) << "the packets that a role is given";
}

TEST_F(ServerRedPackets, AVeteranIsGivenTwoPackets) {
    restart(0, /*veteran=*/true);
    GameClient veteran = play("老手");
    veteran.send(P15446{});
    // Both packets are there without any GM command having granted them.
    EXPECT_EQ(veteran.take<U15447>().list.size(), 2u);
}

}  // namespace
}  // namespace devserver
