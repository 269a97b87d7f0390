/*
 * Plays the guild feature through the messages that clients send, and checks the answers against
 * the stored guild and the roles' attributes. The first fixture founds a guild whose chief admits
 * three players and appoints one of them deputy, so its tests begin with posts 1, 2, 5 and 5.
 * Refusals are checked on the guild itself, which must stay as it was. After a restart the tests
 * look the guild up and play their roles again, since the old sessions are gone. The last tests
 * run beside made-up and wandering players, who answer invitations by applying.
 */
#include "data/cfg/AttrData.h"
#include "data/cfg/GuildData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_154.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/world/RoleFeature.h"
#include "engine/io/Files.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

// A guild with a chief, a deputy and two members of post 5, one of each sex. The second argument
// of play is the sex, on which post 6 depends: plain is 1, the others have the default 0.
class ServerGuilds : public GameTest {
protected:
    // The founding has to come first, as the applications name the guild's gid. Each player
    // applies and is then admitted by the chief, and the deputy gets his post after he has become
    // a member.
    ServerGuilds() : chief(play("宗主甲")), deputy(play("副手乙")), plain(play("成员丙", 1)), girl(play("成员丁")) {
        give(chief, "assets_gold", 10'000);
        chief.send(P15404{.type = 1, .name = "青丘宗", .desc = "公告"});
        guild = store().guilds.ofMember(id(chief));
        for (GameClient* player : {&deputy, &plain, &girl}) {
            player->send(P15405{.gid = guild->gid});
            chief.send(P15408{.list = {{.rid = id(*player), .res = 1}}});
        }
        chief.send(P15411{.rid = id(deputy), .job = 2});
    }

    static Int64 id(const GameClient& player) { return player.session().role().id; }
    int64_t attr(GameClient& player, std::string_view label) {
        return server().feature<RoleFeature>().get(player.session(), label);
    }
    void give(GameClient& player, std::string_view label, int64_t value) {
        server().feature<RoleFeature>().set(player.session(), label, value);
    }
    // Only for a player who is in the guild: member() gives null for one who is not, and the
    // result is used unchecked.
    int jobOf(const GameClient& player) const { return guild->member(id(player))->job; }

    GameClient chief, deputy, plain, girl;
    // Points at the guild in the store, so a test reads through it what the server holds at that
    // moment. It has to be looked up again after a restart.
    Guild* guild = nullptr;
};

TEST_F(ServerGuilds, FoundingChargesGoldAndSetsTheGuildIdBeforeTheResult) {
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->lev, 2);
    // Founding option 1 costs 3,000: of the 10,000 given, 7,000 are left.
    EXPECT_EQ(attr(chief, "assets_gold"), 7'000);
    // The attribute holds the gid as a plain number, for the founder and for an admitted member
    // alike.
    EXPECT_EQ(attr(chief, "guild_id"), static_cast<int64_t>(guild->gid.number()));
    EXPECT_EQ(attr(plain, "guild_id"), static_cast<int64_t>(guild->gid.number()));
    EXPECT_EQ(guild->members.size(), 4u);
    EXPECT_EQ(jobOf(deputy), 2);
    chief.send(P15402{});
    EXPECT_EQ(chief.takeAll<U15403>().back().rank, 1);

    GameClient poor = play("穷人");
    struct Case {
        P15404 request;
        const char* why;
    };
    const Case refusals[] = {
        {{.type = 0, .name = "无门"}, "no founding option 0"},
        {{.type = 1, .name = "穷人宗"}, "no gold"},
        {{.type = 2, .name = "低级宗"}, "below level 101"},
        {{.type = 2, .name = "宗"}, "a name of one character"},
        {{.type = 2, .name = "名字太长的宗门"}, "a name of seven"},
        {{.type = 2, .name = "<a>宗"}, "markup in the name"},
    };
    for (const Case& refusal : refusals) {
        // The answer is taken in each round, so the next round reads its own.
        poor.send(refusal.request);
        EXPECT_EQ(poor.take<U15421>().res, 0) << refusal.why;
    }
    EXPECT_EQ(store().guilds.ofMember(id(poor)), nullptr);
}

// Post 5 may not dismiss, appoint, change the notice, the settings or the name, take over the
// chief's post or admit an applicant. All the requests go in first, and the checks then find the
// guild as it was.
TEST_F(ServerGuilds, APostWithoutThePowerIsRefusedEveryManagement) {
    // A copy, as a comparison of desc with itself would hide a change.
    const std::string notice = guild->desc;
    plain.send(P15410{.rid = id(girl)});
    plain.send(P15411{.rid = id(girl), .job = 3});
    plain.send(P15413{.desc = "夺权"});
    plain.send(P15414{.set_auto = 1, .set_fc = 1});
    plain.send(P15441{.name = "夺宗"});
    plain.send(P15442{.rid = id(plain)});
    GameClient outsider = play("外人");
    outsider.send(P15405{.gid = guild->gid});
    plain.send(P15408{.list = {{.rid = id(outsider), .res = 1}}});

    EXPECT_NE(guild->member(id(girl)), nullptr);
    EXPECT_EQ(jobOf(girl), 5);
    EXPECT_EQ(guild->desc, notice);
    EXPECT_EQ(guild->set_auto, 0);
    EXPECT_EQ(guild->name, "青丘宗");
    EXPECT_EQ(jobOf(chief), 1);
    EXPECT_EQ(guild->member(id(outsider)), nullptr);
    // A refused admission does not use up the application: the outsider still waits for someone
    // with the power to decide.
    EXPECT_NE(guild->applicant(id(outsider)), nullptr);
}

TEST_F(ServerGuilds, AppointmentsKeepToTheCapsTheRanksAndTheSexOfPostSix) {
    // The fixture has already filled the one deputy's post, so plain keeps post 5.
    chief.send(P15411{.rid = id(plain), .job = 2});
    EXPECT_EQ(jobOf(plain), 5) << "one deputy at this level";
    chief.send(P15411{.rid = id(plain), .job = 6});
    EXPECT_EQ(jobOf(plain), 5) << "post 6 is for a member of sex 0";
    chief.send(P15411{.rid = id(girl), .job = 6});
    EXPECT_EQ(jobOf(girl), 6);
    chief.send(P15411{.rid = id(plain), .job = 1});
    EXPECT_EQ(jobOf(plain), 5) << "the chief's post is handed over, never appointed";

    // A deputy cannot dismiss the chief, yet he may appoint plain to post 3 and dismiss him from
    // it.
    deputy.send(P15410{.rid = id(chief)});
    EXPECT_NE(guild->member(id(chief)), nullptr);
    deputy.send(P15411{.rid = id(plain), .job = 3});
    EXPECT_EQ(jobOf(plain), 3);
    deputy.send(P15410{.rid = id(plain)});
    EXPECT_EQ(guild->member(id(plain)), nullptr);
    // Dismissal clears the attribute along with the member entry; 0 stands for no guild.
    EXPECT_EQ(attr(plain, "guild_id"), 0);
    EXPECT_FALSE(deputy.takeAll<U15422>().empty());
}

TEST_F(ServerGuilds, AnAbsentChiefIsImpeachedOnlyAfterThreeDaysAndANameChangesOnceInSixtyHours) {
    // The deputy has gold in hand, so a lack of it cannot be what stops the first impeachment.
    give(deputy, "assets_gold", 10'000);
    deputy.send(P15440{});
    EXPECT_EQ(jobOf(chief), 1) << "the chief is online";

    chief.send(P15441{.name = "天音阁"});
    EXPECT_EQ(guild->name, "天音阁");
    // No time passes between the two requests, so this one falls within the sixty hours and the
    // first name stays.
    chief.send(P15441{.name = "万剑宗"});
    EXPECT_EQ(guild->name, "天音阁");

    // Every player leaves with the old server; the deputy alone comes back.
    const Int64 deputyId = id(deputy);
    // The deputy's id was read beforehand because his session ends here. The guild pointer is then
    // taken anew from the store of the restarted server.
    restart();
    guild = store().guilds.ofMember(deputyId);
    GameClient back = play("副手乙");
    give(back, "assets_gold", 10'000);
    const uint32_t gone = guild->member(guild->chief_id)->logout_ts;
    // The time of leaving must have been kept, as the skip is reckoned from it.
    ASSERT_NE(gone, 0u);
    // Three days are 3 * 86400 = 259,200 seconds. The time since the chief left is taken off, so
    // the clock lands exactly on the limit: with 10 seconds gone, the skip is 259,190.
    skip(gone + 3 * 86400 - server().now());
    back.send(P15440{});
    EXPECT_EQ(guild->member(guild->chief_id)->name, "宗主甲") << "three days to the second are not enough";
    // One second past the limit is enough, so the limit itself still protects the chief.
    skip(1);
    back.send(P15440{});
    EXPECT_EQ(guild->member(id(back))->job, 1);
    // The post in the member entry and the guild's chief_id both name the chief, and they have to
    // change together.
    EXPECT_EQ(guild->chief_id, id(back));
}

TEST_F(ServerGuilds, AnApplicantAdmittedIntoAFullGuildKeepsWaiting) {
    GameClient outsider = play("外人");
    outsider.send(P15405{.gid = guild->gid});
    // Lowers the cap for this guild's level to its present size, four members of four, so there is
    // no room for the outsider.
    config::edit(config::GuildData).DATA2[guild->lev].member = static_cast<int>(guild->members.size());
    chief.send(P15408{.list = {{.rid = id(outsider), .res = 1}}});
    EXPECT_EQ(guild->member(id(outsider)), nullptr);
    EXPECT_NE(guild->applicant(id(outsider)), nullptr);
    EXPECT_EQ(attr(outsider, "guild_id"), 0);
}

TEST_F(ServerGuilds, AnInvitationNamesItsRealSenderAndItsAcceptanceIsAnApplication) {
    GameClient guest = play("访客");
    // A member of post 5 may invite. The request carries just the guest's id, so the sender's id
    // and name in the invitation are filled in by the server.
    plain.send(P15444{.rid = id(guest)});
    const U15445 invite = guest.take<U15445>();
    EXPECT_EQ(invite.rid, id(plain));
    EXPECT_EQ(invite.name, "成员丙");
    EXPECT_EQ(invite.guild_id, guild->gid);

    // Accepting sends the same request as applying, so an invitation admits nobody by itself and
    // the guest waits among the applicants.
    guest.send(P15405{.gid = invite.guild_id});
    EXPECT_EQ(guild->member(id(guest)), nullptr);
    EXPECT_NE(guild->applicant(id(guest)), nullptr);
}

TEST_F(ServerGuilds, AChiefWhoHandsOverToPostSixTakesItOnlyAsAWoman) {
    // The chief was played with the default sex, the same as girl's. His entry is set to 1 here,
    // since with 0 he could take over post 6 from her.
    store().guilds.ofMember(id(chief))->member(id(chief))->sex = 1;
    chief.send(P15411{.rid = id(girl), .job = 6});
    // A handover exchanges the posts: girl goes from 6 to 1 and the chief would get 6. As sex 1
    // cannot hold that post, he gets 5.
    chief.send(P15442{.rid = id(girl)});
    EXPECT_EQ(jobOf(girl), 1);
    EXPECT_EQ(jobOf(chief), 5);
}

TEST_F(ServerGuilds, ADissolvedGuildsIdIsNeverGivenAgain) {
    GameClient founder = play("独行者");
    give(founder, "assets_gold", 10'000);
    founder.send(P15404{.type = 1, .name = "孤云宗"});
    // Kept as a value, since the guild is gone once it is dissolved.
    const Int64 first = store().guilds.ofMember(id(founder))->gid;
    // The founder is the only member, so his leaving dissolves the guild. A chief who still has
    // other members is refused the same request.
    founder.send(P15409{});
    ASSERT_EQ(store().guilds.find(first), nullptr);
    // The new server knows the last id only from what was saved, so this shows that the serial
    // outlives both the guild and the process.
    restart();
    GameClient again = play("独行者");
    // The first founding took 3,000 of the 10,000; the 7,000 left pay for this one.
    again.send(P15404{.type = 1, .name = "孤云宗"});
    ASSERT_NE(store().guilds.ofMember(id(again)), nullptr);
    EXPECT_NE(store().guilds.ofMember(id(again))->gid, first);
}

// A guild that cannot be saved would be gone at the restart: it is not founded, and costs nothing.
TEST_F(ServerGuilds, AGuildThatCannotBeSavedCostsItsFounderNothing) {
    GameClient founder = play("独行者");
    give(founder, "assets_gold", 10'000);
    // Where the guilds' serial is kept, a folder stands, and no file can be written over it.
    const std::filesystem::path serials = engine::Files::instance->getWritablePath() / "guilds" / "last-serial.txt";
    std::filesystem::remove(serials);
    std::filesystem::create_directories(serials / "blocked");
    // Earlier notices are dropped, so that the one read below belongs to this founding.
    founder.takeAll<U10005>();
    founder.send(P15404{.type = 1, .name = "孤云宗"});
    EXPECT_EQ(founder.take<U15421>().res, 0) << "answered";
    EXPECT_THAT(founder.take<U10005>().msg, testing::HasSubstr(Session::kNotSaved));
    EXPECT_EQ(store().guilds.ofMember(id(founder)), nullptr);
    EXPECT_EQ(attr(founder, "assets_gold"), 10'000);

    // The folder holds another folder, and remove() deletes no folder that is not empty, so
    // remove_all() is needed.
    std::filesystem::remove_all(serials);
    // The same name is free and the price is taken once, so the failed attempt has left nothing
    // behind that stands in the way.
    founder.send(P15404{.type = 1, .name = "孤云宗"});
    EXPECT_NE(store().guilds.ofMember(id(founder)), nullptr);
    EXPECT_EQ(attr(founder, "assets_gold"), 7'000);
}

// The founder pays first: a founder's file that cannot be written founds nothing, and a stop then leaves neither a
// guild nor a charge.
TEST_F(ServerGuilds, AFounderWhoseFileCannotBeWrittenFoundsNoGuildAndIsAnswered) {
    GameClient founder = play("独行者");
    give(founder, "assets_gold", 10'000);
    // The 10,000 must be in the founder's file before it is blocked: the server stops with the
    // file still blocked, and the last check reads the gold back from it.
    advance(3);
    const std::filesystem::path file = fileOf(founder.session().role());
    blockWritesTo(file);
    founder.takeAll<U10005>();
    founder.send(P15404{.type = 1, .name = "孤云宗"});
    EXPECT_EQ(founder.take<U15421>().res, 0);
    EXPECT_THAT(founder.take<U10005>().msg, testing::HasSubstr(Session::kNotSaved));
    EXPECT_EQ(store().guilds.findByName("孤云宗"), nullptr);
    EXPECT_EQ(attr(founder, "assets_gold"), 10'000);

    // The stop comes before the unblocking, so it cannot write the role's file, and the restart
    // reads what was there before the founding was tried.
    server().stop();
    unblockWritesTo(file);
    restart();
    GameClient again = play("独行者");
    EXPECT_EQ(store().guilds.findByName("孤云宗"), nullptr);
    EXPECT_EQ(attr(again, "assets_gold"), 10'000);
}

TEST_F(ServerGuilds, LeavingTakesTheGuildIdAwayAndTheChiefMustHandOverFirst) {
    chief.send(P15409{});
    EXPECT_EQ(chief.takeAll<U15421>().back().res, 0);
    // A handover to a member of post 5 makes the old chief one of post 5 himself, and as such he
    // may leave at once.
    chief.send(P15442{.rid = id(plain)});
    EXPECT_EQ(jobOf(plain), 1);
    EXPECT_EQ(jobOf(chief), 5);
    chief.send(P15409{});
    EXPECT_EQ(chief.takeAll<U15421>().back().res, 1);
    EXPECT_EQ(attr(chief, "guild_id"), 0);
    EXPECT_EQ(guild->member(id(chief)), nullptr);
}

TEST_F(ServerGuilds, TheGuildMapIsForMembersAndLeavingItLeadsBackToTheField) {
    GameClient guest = play("访客");
    guest.send(P15443{});
    EXPECT_TRUE(guest.takeAll<U13001>().empty());

    // Earlier map messages are dropped, so that the next one tells where this request led.
    plain.takeAll<U13001>();
    plain.send(P15443{});
    EXPECT_EQ(plain.take<U13001>().map_base_id, 1300u);
    plain.send(P13014{});
    EXPECT_EQ(plain.take<U13001>().map_base_id, 1001u);
}

TEST_F(ServerGuilds, WhoeverSeesAMemberSeesItsGuildAndPostOnTheNamePlate) {
    deputy.send(P13002{});
    GameClient guest = play("访客");
    guest.send(P13002{});
    advance(0.1);
    const auto seen = guest.take<U13023>().role_list;
    const auto seenDeputy = std::ranges::find(seen, id(deputy), &PlayerInfo::id);
    ASSERT_NE(seenDeputy, seen.end());
    EXPECT_EQ(seenDeputy->guild_name, "青丘宗");
    EXPECT_EQ(seenDeputy->guild_job, 2);
    bool guestSeen = false;
    // The deputy may have been sent several lists, so all of them are searched. guestSeen makes
    // sure that the check inside the loop has run.
    for (const U13023& come : deputy.takeAll<U13023>()) {
        for (const PlayerInfo& info : come.role_list) {
            if (info.id != id(guest)) continue;
            guestSeen = true;
            EXPECT_EQ(info.guild_name, "") << "one in no guild shows none";
        }
    }
    EXPECT_TRUE(guestSeen);
}

TEST_F(ServerGuilds, AMembersOwnRoleInformationCarriesItsGuildLine) {
    // Attributes travel under the number that AttrData gives to their label, narrowed here to the
    // one byte of the key.
    const uint8_t nameKey = proto::fit(config::AttrData.mapping.at("guild_name").number);
    deputy.send(P12004{});
    const auto texts = deputy.takeAll<U12011>().back().attrs_str;
    const auto line = std::ranges::find(texts, nameKey, &AttrStr::key);
    ASSERT_NE(line, texts.end()) << "the own plate would wait for the next redraw of the figure";
    EXPECT_EQ(line->val, "青丘宗");
}

// A plate in sight already is not described again, so whoever sees the role is told of each change of its guild line.
TEST_F(ServerGuilds, ThoseWhoSeeARoleAlreadyAreToldItsGuildLineAsItJoinsIsAppointedAndLeaves) {
    deputy.send(P13002{});
    GameClient guest = play("访客");
    guest.send(P13002{});
    advance(0.1);
    const uint8_t nameKey = proto::fit(config::AttrData.mapping.at("guild_name").number);
    const uint8_t jobKey = proto::fit(config::AttrData.mapping.at("guild_job").number);
    const uint8_t idKey = proto::fit(config::AttrData.mapping.at("guild_id").number);
    /// The guild line that the deputy was last told of the guest: its name, post and guild id.
    struct Line {
        std::string name;
        uint32_t job = 0;
        uint64_t gid = 0;
    };
    // Lives outside the lambda and is overwritten only by what the deputy is told. A change that
    // is not sent leaves the old value standing, and the checks below notice it.
    Line line;
    // The guild line comes in three messages by type of value: the name as a string, the post in
    // 32 bits, the guild id in 64. Each call takes all that wait, skips other roles and lets the
    // last value win.
    const auto seen = [&]() -> Line {
        for (const U13044& change : deputy.takeAll<U13044>()) {
            if (change.id != id(guest)) continue;
            for (const AttrStr& each : change.elems) {
                if (each.key == nameKey) line.name = each.val;
            }
        }
        for (const U13043& change : deputy.takeAll<U13043>()) {
            if (change.id != id(guest)) continue;
            for (const Attr32& each : change.elems) {
                if (each.key == jobKey) line.job = each.val;
            }
        }
        for (const U13045& change : deputy.takeAll<U13045>()) {
            if (change.id != id(guest)) continue;
            for (const Attr64& each : change.elems) {
                if (each.key == idKey) line.gid = each.val.number();
            }
        }
        return line;
    };
    // Empties the queues, so that what is read after the admission was sent because of it.
    seen();
    guest.send(P15405{.gid = guild->gid});
    chief.send(P15408{.list = {{.rid = id(guest), .res = 1}}});
    Line joined = seen();
    EXPECT_EQ(joined.name, "青丘宗");
    EXPECT_EQ(joined.job, static_cast<uint32_t>(jobOf(guest)));
    EXPECT_EQ(joined.gid, guild->gid.number());

    chief.send(P15411{.rid = id(guest), .job = 4});
    ASSERT_EQ(jobOf(guest), 4);
    EXPECT_EQ(seen().job, 4u);

    guest.send(P15409{});
    ASSERT_EQ(guild->member(id(guest)), nullptr);
    // Until now the line held the guild's name, post 4 and the gid, so the empty name and the
    // zeros must come from messages sent on leaving.
    const Line left = seen();
    EXPECT_EQ(left.name, "");
    EXPECT_EQ(left.job, 0u);
    EXPECT_EQ(left.gid, 0u);
}

using ServerGuildBots = GameTest;

TEST_F(ServerGuildBots, MadeUpPlayersFoundGuildsAcceptInvitationsAndApplyOnTheirOwn) {
    // Restarts with three made-up players, whose guilds together with the chief's make up the four
    // listed below.
    restart(3);
    GameClient chief = play("宗主甲");
    server().feature<RoleFeature>().set(chief.session(), "assets_gold", 5'000);
    chief.send(P15404{.type = 1, .name = "青丘宗"});
    const Guild& guild = *store().guilds.ofMember(chief.session().role().id);
    chief.send(P15400{});
    EXPECT_EQ(chief.take<U15401>().list.size(), 4u) << "three guilds of made-up founders and the player's";

    const std::vector<MadeUpPlayer> made = madeUpPlayers(server(), kServerId);
    // The made-up player answers with an application at once, before any time passes, and the
    // chief is sent the new list.
    chief.send(P15444{.rid = made[0].rid});
    ASSERT_EQ(guild.applicants.size(), 1u);
    EXPECT_EQ(guild.applicants[0].rid, made[0].rid);
    EXPECT_EQ(chief.takeAll<U15407>().back().list.size(), 1u);

    advance(45);
    ASSERT_EQ(guild.applicants.size(), 2u) << "another made-up player has applied";
    EXPECT_TRUE(chief.takeAll<U15407>().empty()) << "unasked, the list would rebuild an open members tab";
    chief.send(P15406{});
    EXPECT_EQ(chief.take<U15407>().list.size(), 2u);
    // One request carries both decisions: res 1 admits and res 0 turns down. Either way the
    // application is used up, which leaves no applicants and two members, the chief and made[0].
    chief.send(P15408{.list = {{.rid = made[0].rid, .res = 1}, {.rid = guild.applicants[1].rid, .res = 0}}});
    EXPECT_TRUE(guild.applicants.empty());
    chief.send(P15415{});
    const U15416 members = chief.take<U15416>();
    ASSERT_EQ(members.list.size(), 2u);
    EXPECT_EQ(members.list[1].rid, made[0].rid);
    EXPECT_EQ(members.list[1].is_online, 1);
}

// A wandering player reads nothing it is sent: it accepts an invitation at once, after the checks any invitation meets.
TEST_F(ServerGuildBots, AWanderingPlayerInvitedAppliesAtOnceAndJoinsAGuildThatTakesAnyone) {
    restart(2);
    GameClient chief = play("宗主甲");
    server().feature<RoleFeature>().set(chief.session(), "assets_gold", 5'000);
    chief.send(P15404{.type = 1, .name = "青丘宗"});
    Guild& guild = *store().guilds.ofMember(chief.session().role().id);
    advance(0.1);
    const std::vector<Session*> bots = wanderers();
    ASSERT_EQ(bots.size(), 2u);

    chief.send(P15444{.rid = bots[0]->role().id});
    ASSERT_EQ(guild.applicants.size(), 1u) << "its acceptance waits for the chief, as any application";
    EXPECT_EQ(guild.applicants[0].name, bots[0]->role().name);
    EXPECT_EQ(chief.takeAll<U15407>().back().list.size(), 1u);

    // With set_auto at 1 and set_fc at 0 an application is granted without the chief, so the
    // second bot becomes a member within the invitation itself.
    guild.set_auto = 1;
    guild.set_fc = 0;
    chief.send(P15444{.rid = bots[1]->role().id});
    ASSERT_NE(guild.member(bots[1]->role().id), nullptr) << "a guild that takes anyone takes it at once";
    EXPECT_EQ(server().feature<RoleFeature>().get(*bots[1], "guild_id"), static_cast<int64_t>(guild.gid.number()));
    // The bot is in a guild by now, so a second invitation only brings the chief a notice saying
    // so.
    chief.send(P15444{.rid = bots[1]->role().id});
    EXPECT_THAT(chief.takeAll<U10005>().back().msg, testing::HasSubstr("对方已经加入了宗门"));
}

}  // namespace
}  // namespace devserver
