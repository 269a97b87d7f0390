/*
 * Tests what the server tells one player about another. A P17300 names a role and a type, and the
 * type picks the reply: 0 brings a U17304, 1 the list of tabs in U17301, 2 the full record in
 * U17302, and from 3 on a U17303 for the growth line numbered type - 2. The tests put roles,
 * guilds, marriages or finished tasks into the server's state, ask through a client, and compare
 * the replies with that state, with the rank boards or with the made-up players.
 */
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_154.h"
#include "data/proto/proto_167.h"
#include "data/proto/proto_173.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/TaskBook.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/features/marry/Bonds.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

using ServerPlayerInfo = GameTest;

TEST_F(ServerPlayerInfo, AMarriedGuildMembersDetailsAndRankRowsNameItsGuildAndItsPartner) {
    GameClient ann = play("阿青", 0);
    GameClient bo = play("阿丘", 1);
    GameClient cy = play("阿岚");
    const Int64 annId = ann.session().role().id, boId = bo.session().role().id;
    auto& roles = server().feature<RoleFeature>();
    // The level and the gold are set before the guild is founded, as the P15404 below is sent by a
    // role that would otherwise be new.
    roles.set(ann.session(), "role_lev", 100);
    roles.set(ann.session(), "assets_gold", 10'000);
    ann.send(P15404{.type = 1, .name = "青丘宗", .desc = "公告"});
    const Guild* guild = store().guilds.ofMember(annId);
    ASSERT_NE(guild, nullptr);
    bo.send(P15405{.gid = guild->gid});
    // The guild's founder accepts the application that bo has just sent; it has to be there before
    // this answer.
    ann.send(P15408{.list = {{.rid = boId, .res = 1}}});
    ASSERT_NE(store().guilds.ofMember(boId), nullptr) << "bo joined just now";
    // The marriage is written straight into the state of both roles, since a bond names its
    // partner from one side only.
    ann.session().state<Bond>() = Bond{.type = Bond::kMarried, .partner = boId};
    bo.session().state<Bond>() = Bond{.type = Bond::kMarried, .partner = annId};

    // The question comes from a third role that is neither in the guild nor married, so the names
    // cannot be the asker's own.
    cy.send(P17300{.rid = annId, .type = 2});
    const U17302 details = cy.take<U17302>();
    EXPECT_EQ(details.guild_name, "青丘宗");
    EXPECT_EQ(details.partner_name, "阿丘");
    cy.send(P17300{.rid = cy.session().role().id, .type = 2});
    const U17302 own = cy.take<U17302>();
    EXPECT_EQ(own.guild_name, "") << "no guild";
    EXPECT_EQ(own.partner_name, "") << "single";

    std::map<std::string, std::string> guildsOnTheBoard;
    for (uint8_t page = 1; page <= 3; ++page) {
        cy.send(P16700{.type = 1, .page = page});
        for (const RankRecord& row : cy.take<U16701>().rank_list) guildsOnTheBoard[row.name] = row.g_name;
    }
    // Indexing yields an empty text for a missing name, which would fail here. Where the expected
    // guild is itself empty, at() is used, so that a role missing from the board is not mistaken
    // for one without a guild.
    EXPECT_EQ(guildsOnTheBoard["阿青"], "青丘宗");
    EXPECT_EQ(guildsOnTheBoard["阿丘"], "青丘宗");
    EXPECT_EQ(guildsOnTheBoard.at("阿岚"), "");
    bo.send(P16702{.type = 1});
    EXPECT_EQ(bo.take<U16703>().g_name, "青丘宗") << "the own row too";
}

TEST_F(ServerPlayerInfo, AnswersForRolesInPlayAndMadeUpPlayersAndNobodyElse) {
    // The clients enter after this, as their sessions belong to the server that is running then.
    restart(5, true);
    GameClient ann = play("阿青");
    GameClient bo = play("阿博");
    const Int64 boId = bo.session().role().id;

    ann.send(P17300{.rid = boId, .type = 2});
    const U17302 record = ann.take<U17302>();
    EXPECT_EQ(record.name, "阿博");
    EXPECT_EQ(record.eqm_list.size(), 10u) << "the starter pieces";
    EXPECT_GT(record.hp_max, 0u);
    ann.send(P17300{.rid = boId, .type = 1});
    const U17301 tabs = ann.take<U17301>();
    ASSERT_FALSE(tabs.type_list.empty());
    // The first tab is the full record, so its id is the type 2 that was asked for above. The
    // growth lines follow it.
    EXPECT_EQ(tabs.type_list[0].id, 2);
    ASSERT_GT(tabs.type_list.size(), 1u) << "a veteran's lines";
    ann.send(P17300{.rid = boId, .type = tabs.type_list[1].id});
    const U17303 line = ann.take<U17303>();
    EXPECT_EQ(line.type + 2, tabs.type_list[1].id);
    EXPECT_GT(line.step, 0);

    const auto made = madeUpPlayers(server(), ann.session().role().srvId);
    ASSERT_FALSE(made.empty());
    ann.send(P17300{.rid = made[0].rid, .type = 2});
    const U17302 bot = ann.take<U17302>();
    EXPECT_EQ(bot.name, made[0].name);
    EXPECT_EQ(bot.eqm_list.size(), 9u) << "one slot bare";
    ann.send(P17300{.rid = made[0].rid, .type = 3});
    EXPECT_EQ(ann.take<U17303>().type, 1) << "every made-up player has the mount";
    ann.send(P17300{.rid = made[1].rid, .type = 1});
    const U17301 botTabs = ann.take<U17301>();
    EXPECT_EQ(botTabs.rid, made[1].rid);
    EXPECT_GE(botTabs.type_list.size(), 2u);
    ann.send(P17300{.rid = made[0].rid, .type = 0});
    EXPECT_EQ(ann.take<U17304>().name, made[0].name);

    // An unknown role and a type without a line get no reply at all, rather than an empty one.
    ann.send(P17300{.rid = {77, 77}, .type = 2});
    ann.send(P17300{.rid = boId, .type = 40});
    EXPECT_TRUE(ann.takeAll<U17302>().empty());
    EXPECT_TRUE(ann.takeAll<U17303>().empty());
}

TEST_F(ServerPlayerInfo, ListsTheMountOnceItsTaskIsFinishedAsTheRolesOwnWindowDoes) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿博");
    const Int64 boId = bo.session().role().id;
    // Asks afresh at each call, so the same check serves before and after the task. It wants the
    // mount's tab exactly once; a duplicate would count as a failure too.
    const auto listsTheMount = [&] {
        ann.send(P17300{.rid = boId, .type = 1});
        const U17301 tabs = ann.take<U17301>();
        return std::ranges::count(tabs.type_list, 3, &U17301::Tab::id) == 1;  // line 1 asks with type 3
    };
    const config::Unlock& mount = config::FunOpenData.DATA1.at("fun_open_steed_c");
    // Guards the premise of the test: with another kind of unlock, mount.value would not be a
    // task's id and finishing it would prove nothing.
    ASSERT_EQ(mount.type, config::UnlockType::Task) << "the mount opens with a task, not a level";

    EXPECT_FALSE(listsTheMount()) << "a new role";
    // The task is entered as finished directly in the role's book, without playing it.
    bo.session().state<TaskBook>().finished.push_back(mount.value);
    EXPECT_TRUE(listsTheMount());
    ann.send(P17300{.rid = boId, .type = 3});
    EXPECT_EQ(ann.take<U17303>().type, 1) << "and answers for it";
}

}  // namespace
}  // namespace devserver

namespace devserver {
namespace {

TEST_F(ServerPlayerInfo, EveryMadeUpSpeakerInTheWorldChannelCanBeLookedAt) {
    restart(5, true);
    GameClient ann = play("阿青");
    // Gives the made-up players time to speak; the assertion below makes sure that the loop has
    // lines to check.
    advance(300);
    const auto lines = ann.takeAll<proto::U10202>();
    ASSERT_FALSE(lines.empty());
    for (const proto::U10202& line : lines) {
        ann.send(proto::P17300{.rid = line.rid, .type = 1});
        EXPECT_EQ(ann.takeAll<proto::U17301>().size(), 1u) << line.name;
    }
}

}  // namespace
}  // namespace devserver

namespace devserver {
namespace {

TEST_F(ServerPlayerInfo, EveryRowOfAGrowthBoardCanBeLookedAtWithTheStepAndPowerThatItShows) {
    constexpr uint8_t kPetBoard = 6;  // the line's board is its line + 2, as its details are asked for
    constexpr uint8_t kPet = kPetBoard - 2;
    restart(5, true);
    GameClient ann = play("阿青");
    const Int64 own = ann.session().role().id;
    ann.send(proto::P16700{.type = kPetBoard, .page = 1});
    const proto::U16701 board = ann.take<proto::U16701>();
    ASSERT_GT(board.rank_list.size(), 10u) << "made-up players and the board's fillers";
    for (const proto::RankRecord& row : board.rank_list) {
        // The asker's own row is left out; the checks are about looking at others.
        if (row.rid == own) continue;
        ann.send(proto::P17300{.rid = row.rid, .type = kPetBoard});
        const auto lines = ann.takeAll<proto::U17303>();
        ASSERT_EQ(lines.size(), 1u) << row.name;
        EXPECT_EQ(lines[0].type, kPet) << row.name;
        // On this board val1 is the step of the line and val2, compared below, the power in the
        // full record. Both must agree with what the details say, also for the rows that merely
        // fill the board.
        EXPECT_EQ(lines[0].step, row.val1) << row.name;
        ann.send(proto::P17300{.rid = row.rid, .type = 2});
        const auto records = ann.takeAll<proto::U17302>();
        ASSERT_EQ(records.size(), 1u) << row.name;
        EXPECT_EQ(records[0].fc, row.val2) << row.name;
    }
}

}  // namespace
}  // namespace devserver

namespace devserver {
namespace {

TEST_F(ServerPlayerInfo, EveryMemberOfAMadeUpGuildCanBeLookedAtFromAnyServerAndNamesItsGuild) {
    restart(5, true);
    // The guilds are founded once, at the first entry, with members of the server of the role that entered first.
    GameClient early = play("阿远", 0, kServerId + 1);
    GameClient ann = play("阿青");
    size_t members = 0;
    for (const Guild* guild : store().guilds.all()) {
        // Guilds with a madeUp of 0 are not the ones under test.
        if (guild->madeUp == 0) continue;
        for (const GuildMemberEntry& member : guild->members) {
            // Adds the member's name to a failure inside this block, as the checks themselves do
            // not all show it.
            SCOPED_TRACE(member.name);
            ++members;
            ann.send(proto::P17300{.rid = member.rid, .type = 0});
            EXPECT_EQ(ann.take<proto::U17304>().name, member.name) << "the guild page shows its chief by this";
            ann.send(proto::P17300{.rid = member.rid, .type = 2});
            const proto::U17302 details = ann.take<proto::U17302>();
            EXPECT_EQ(details.lev, member.lev);
            EXPECT_EQ(details.guild_name, guild->name);
        }
    }
    // Without this count the test would pass if no guild had been founded and the loops had
    // checked nothing.
    EXPECT_GT(members, 0u) << "the wandering players found guilds";
}

}  // namespace
}  // namespace devserver
