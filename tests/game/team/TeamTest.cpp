/*
 * Checks the team controller and its module without looking at windows: packets go in, and the
 * tests compare the packets sent, the events raised and the module's data. The fixture listens
 * from the start and collects notices and both request counts in vectors, so a test can check
 * their whole sequence as well as the last value. Invitations and applications share one pattern:
 * a new entry reports the new count, a duplicate reports nothing, and reading a list empties it
 * and reports zero.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_153.h"
#include "data/proto/proto_210.h"
#include "game/base/NoticeEvent.h"
#include "game/team/TeamCtrl.h"
#include "game/team/TeamEvent.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The ids share the test server's part and differ in the last number, which lets the tests below
// tell duplicates from separate roles.
constexpr Int64 kTeamOther{support::TestClient::kServerId << 6, 7};
constexpr Int64 kTeamThird{support::TestClient::kServerId << 6, 8};
/// The level at which the team window opens.
constexpr int kTeamTeamLevel = 20;

// The listeners are registered after the world is entered, so the vectors hold what was reported
// from then on.
class Teams : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", kTeamTeamLevel}});
        peer().clearSent();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(TeamEvent::SHOW_INVITE_BTN, [this](int count) { invites.push_back(count); });
        scope.listen(TeamEvent::SHOW_APPLY_POP, [this](int count) { applies.push_back(count); });
    }

    static TeamCtrl& ctrl() { return *TeamCtrl::instance; }
    // The arguments are the parts that quick join decides by: the number of members and whether
    // the team takes applications automatically.
    static proto::NearTeam near(uint32_t id, uint8_t members, uint8_t autoApply) {
        return {.team_id = id, .team_num = members, .name = "队长", .auto_apply = autoApply};
    }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::vector<int> invites;
    std::vector<int> applies;
};

using TeamLogin = support::LoggedIn;

TEST_F(TeamLogin, AsksForTheAutomaticSettings) {
    // This test runs on the plain login fixture, because Teams clears the log of sent packets and
    // would lose this request.
    EXPECT_EQ(countSent<proto::P15300>(), 1);
}

TEST_F(Teams, TheWindowWaitsForItsLevelAndAsksForTheSettingsOnlyTheFirstTime) {
    // One level short: the refusal is a notice, and no request for the team goes out.
    setAttr("role_lev", kTeamTeamLevel - 1);
    ctrl().showMyTeamView();
    EXPECT_THAT(notices, ElementsAre(config::lang[1038]));
    EXPECT_FALSE(hasSent<proto::P15302>());

    setAttr("role_lev", kTeamTeamLevel);
    ctrl().showMyTeamView();
    // The order is part of the check: the team first, then the settings. The second opening below
    // asks for the team again but not for the settings.
    EXPECT_EQ(peer().sentIds(), (std::vector<int>{15302, 15300}));
    peer().clearSent();
    ctrl().showMyTeamView(TeamCtrl::kNearTeamsTab);
    EXPECT_EQ(countSent<proto::P15302>(), 1);
    EXPECT_FALSE(hasSent<proto::P15300>());
}

TEST_F(Teams, QuickJoinAppliesToTheFirstOpenTeamWithRoomOrMakesOne) {
    int nearReports = 0;
    scope.listen(TeamEvent::NEAR_TEAM_INFO, [&] { ++nearReports; });
    ctrl().quickAddTeam();
    EXPECT_TRUE(hasSent<proto::P15304>());
    // Team 1 accepts automatically but is full with three, team 2 has room but does not accept
    // automatically, so team 3 is the first that meets both conditions.
    receive(proto::U15305{.teams = {near(1, 3, 1), near(2, 2, 0), near(3, 1, 1)}});
    EXPECT_EQ(sent<proto::P15312>().team_id, 3u);
    EXPECT_FALSE(hasSent<proto::P15308>());

    // Only a quick join acts on the report.
    receive(proto::U15305{.teams = {near(4, 1, 1)}});
    // The second report holds a suitable team, yet the count stays at one because the quick join
    // was used up by the first report.
    EXPECT_EQ(countSent<proto::P15312>(), 1);

    ctrl().quickAddTeam();
    receive(proto::U15305{.teams = {near(1, 3, 1), near(2, 2, 0)}});
    // Neither team qualifies, so a team is created instead.
    EXPECT_TRUE(hasSent<proto::P15308>());
    // All three reports raise the event, including the one that no quick join was waiting for.
    EXPECT_EQ(nearReports, 3);
}

TEST_F(Teams, InvitationsKeepOnePerTeamAndOneOfTheDungeon) {
    receive(proto::U15325{.team_id = 5, .rid = kTeamOther, .name = "甲", .num = 1});
    receive(proto::U15325{.team_id = 5, .rid = kTeamThird, .name = "乙", .num = 2});
    receive(proto::U21012{.dun_id = 2, .id = 5, .rid = kTeamOther, .name = "甲"});
    receive(proto::U21012{.dun_id = 3, .id = 6, .rid = kTeamThird, .name = "乙"});
    receive(proto::U15325{.team_id = 6, .rid = kTeamThird, .name = "乙"});
    // Five packets give three reports. The second repeats team 5 and the fourth is another dungeon
    // invitation; both are dropped without an event. The dungeon id 5 does not clash with team 5.
    EXPECT_THAT(invites, ElementsAre(1, 2, 3));

    // Reading takes the entries out of the module, so the result is kept here for the checks
    // below.
    const std::vector<TeamInvite> taken = ctrl().getModule().getInviteList();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_FALSE(taken[0].isMultiFuben);
    EXPECT_EQ(taken[0].name, "甲");
    EXPECT_TRUE(taken[1].isMultiFuben);
    EXPECT_EQ(taken[1].dun_id, 2u);
    EXPECT_EQ(invites.back(), 0);
    EXPECT_THAT(ctrl().getModule().getInviteList(), IsEmpty());
}

TEST_F(Teams, ApplicationsKeepOnePerRoleUntilReadOrTheTeamIsLeft) {
    receive(proto::U15322{.rid = kTeamOther, .name = "甲"});
    receive(proto::U15322{.rid = kTeamOther, .name = "甲"});
    receive(proto::U15322{.rid = kTeamThird, .name = "乙"});
    // The repeated role in the second packet raises no event, so the counts go straight from 1 to
    // 2.
    EXPECT_THAT(applies, ElementsAre(1, 2));
    EXPECT_EQ(ctrl().getModule().getApplyList().size(), 2u);
    EXPECT_THAT(ctrl().getModule().getApplyList(), IsEmpty());

    receive(proto::U15322{.rid = kTeamOther, .name = "甲"});
    receive(proto::U15325{.team_id = 5, .rid = kTeamOther});
    // Leaving the team drops the waiting applications and reports zero, but does not touch the
    // invitation received just before.
    receive(proto::U15321{});
    EXPECT_EQ(applies.back(), 0);
    EXPECT_EQ(ctrl().getModule().applyCount(), 0);
    EXPECT_EQ(invites.back(), 1) << "the invitations stay";
}

TEST_F(Teams, TheAutomaticSettingsGoBackAsTheServerReportedThem) {
    ctrl().sendResetApply(1);
    EXPECT_EQ(sent<proto::P15310>().auto_apply, 0u) << "unset before the first report";
    receive(proto::U15301{.auto_invite = 0, .auto_apply = 1});
    ctrl().sendResetApply(0);
    // The 0 passed in does not end up in auto_apply, which stays at the 1 the server reported.
    // Likewise the 1 passed before the first report left auto_apply at 0.
    EXPECT_EQ(sent<proto::P15310>().auto_invite, 0);
    EXPECT_EQ(sent<proto::P15310>().auto_apply, 1u);
    // The setting is an optional, and value_or(0) reads one that was not reported as off.
    ctrl().sendResetBase(ctrl().getModule().getAutoSelect().second.value_or(0) != 0, true);
    EXPECT_EQ(sent<proto::P15310>().auto_invite, 0);
    EXPECT_EQ(sent<proto::P15310>().auto_apply, 1u);
}

TEST_F(Teams, TheTeamIsAsLastReportedAndClickTimesStartAtZero) {
    EXPECT_EQ(ctrl().getTeamData().team_id, 0u);
    EXPECT_FALSE(ctrl().getModule().isInTeam());
    int updates = 0;
    scope.listen(TeamEvent::TEAM_INFO_UPDATE, [&] {
        ++updates;
        // Checked inside the listener to prove that the new data is stored before the event is
        // raised. The count of updates proves that this check ran.
        EXPECT_EQ(ctrl().getTeamData().members.size(), 2u);
    });
    receive(proto::U15303{.team_id = 9, .leader_id = kRoleId, .members = {{.rid = kRoleId}, {.rid = kTeamOther}}});
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(ctrl().getModule().isLeader(kRoleId));
    // A key that was not set before reads as zero instead of failing.
    EXPECT_EQ(ctrl().getBtnClickTime("9"), 0);
    ctrl().setClickTime("9", 1234);
    EXPECT_EQ(ctrl().getBtnClickTime("9"), 1234);
}

}  // namespace
}  // namespace game
