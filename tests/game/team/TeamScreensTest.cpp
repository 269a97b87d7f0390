/*
 * Plays the team windows through a running client: a test feeds server packets in with receive,
 * opens a window through TeamCtrl or by a tap, and then checks what the nodes show and which
 * packets went out. The fixture enters the world at a fixed role level and empties the log of sent
 * packets, so that later checks see the test's own requests. Direct calls to TeamCtrl are followed
 * by settle before nodes are looked up. Member slots are reached through a cached list and not by
 * path, because their order among siblings changes while a slot's actions are open.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_153.h"
#include "data/proto/proto_210.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/base/BaseView.h"
#include "game/team/TeamCtrl.h"
#include "game/team/TeamEvent.h"
#include "game/team/TeamTexts.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "sys/ModuleManager.h"

namespace game {
namespace {

// A role id is built from two halves: the server id shifted left by six, and a small number. This
// role and the next share the test server and differ only in the second half, 7 and 8.
constexpr Int64 kTeamScreensOther{support::TestClient::kServerId << 6, 7};
constexpr Int64 kThird{support::TestClient::kServerId << 6, 8};
// Also the yardstick of the dungeon invite test, where a player of this level is offered and one
// of level 900 is not.
constexpr int kTeamLevel = 20;
/// A point of the window clear of the member slots and their actions.
constexpr float kAsideX = 640;
constexpr float kAsideY = 640;

// The level and the power are the same for everybody because no test here reads them from a slot.
// Pass 0 as the last argument for a member who is offline.
proto::TeamMember member(Int64 rid, std::string name, uint8_t online = 1) {
    return {.rid = rid, .name = std::move(name), .lev = 35, .fc = 12345, .is_online = online};
}

/// The first node of that name at or below `from`.
engine::Node* partBelow(engine::Node& from, std::string_view name) {
    // The search goes depth first with parents before children, so the starting node itself can
    // match, and a child's whole subtree is searched before its next sibling. Where a name occurs
    // twice, the earlier branch wins.
    if (from.getName() == name) return &from;
    for (const auto& child : from.getChildren()) {
        if (engine::Node* found = partBelow(*child, name)) return found;
    }
    // Null means that nothing matched. The callers below turn it into an exception that names the
    // part, instead of dereferencing it.
    return nullptr;
}

// Tests that look into member slots go through part(); the rest address nodes by path.
class TeamScreens : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", kTeamLevel}});
        // Without this, packets sent while booting and entering the world would satisfy a later
        // hasSent.
        peer().clearSent();
    }

    std::string title(std::string_view path) { return find<engine::Button>(path).getTitleText(); }
    /// A part of member slot `slot`, from 0, of the team window.
    engine::Node& part(size_t slot, std::string_view name) {
        // The slots as they were made: one whose actions are open stands above the others.
        if (_slots.empty()) {
            // The list is filled once, on the first call, so that call has to come before a slot's
            // actions are opened. The pointers are borrowed from the window's tree: after closing
            // and reopening the window in one test, _slots would have to be emptied first.
            for (const auto& child : find<engine::Node>("MyTeamViewUI/slots").getChildren())
                _slots.push_back(child.get());
        }
        // A slot index past the end and a name that is not in the slot both end in the exception
        // below.
        engine::Node* found = slot < _slots.size() ? partBelow(*_slots[slot], name) : nullptr;
        if (!found) throw std::runtime_error(fmt::format("slot {} has no {}", slot, name));
        return *found;
    }
    std::vector<engine::Node*> _slots;

    // Makes the player the leader of team 9 with one offline member, which leaves one of the three
    // places free.
    void teamOfTwo() {
        receive(proto::U15303{.team_id = 9,
                              .leader_id = kRoleId,
                              .members = {member(kRoleId, kRoleName), member(kTeamScreensOther, "白露", 0)}});
    }
};

TEST_F(TeamScreens, InvitationsWaitOnTheMainScreenAndAreAcceptedRowByRow) {
    // Three packets make two rows. The second packet names team 5 again and is dropped, although
    // it comes from another role; the third is for a dungeon and gets its own row, although its
    // inviter already has one.
    receive(proto::U15325{.team_id = 5, .rid = kTeamScreensOther, .name = "白露", .lev = 40, .fc = 900, .num = 1});
    receive(proto::U15325{.team_id = 5, .rid = kThird, .name = "青岚", .num = 2});
    receive(proto::U21012{.dun_id = 2, .id = 77, .rid = kTeamScreensOther, .name = "白露", .lev = 40, .num = 2});
    EXPECT_TRUE(isShown("MainUI/inviteBtn"));
    tap("MainUI/inviteBtn");
    ASSERT_TRUE(isOpen("TaPlistViewUI"));
    // The button goes as soon as the window has taken the invitations over, before a row is
    // answered.
    EXPECT_FALSE(isShown("MainUI/inviteBtn"));
    EXPECT_EQ(textOf("TaPlistViewUI/title"), config::lang[TeamTexts::kDungeonInvitations]);
    EXPECT_EQ(textOf("TaPlistViewUI/t_4_0"), config::lang[TeamTexts::kDungeonSize]);
    // The 1 is the num of the first packet for team 5; the dropped one carried 2.
    EXPECT_EQ(textOf("TaPlistViewUI/listView/0/teamNum"), "1/3");
    shot("invitations");

    // One inviter, two invitations: answering the second leaves the first.
    tap("TaPlistViewUI/listView/1/btn_1");
    // A dungeon invitation is answered by its own id, 77, while the team invitation below is
    // answered by team and inviter in a different packet.
    EXPECT_EQ(sent<proto::P21013>().id, 77u);
    EXPECT_EQ(textOf("TaPlistViewUI/listView/0/name"), "白露");
    tap("TaPlistViewUI/listView/0/btn_1");
    const auto answer = sent<proto::P15326>();
    EXPECT_EQ(answer.team_id, 5u);
    EXPECT_EQ(answer.rid, kTeamScreensOther);
    EXPECT_EQ(answer.res, 1);
    EXPECT_FALSE(isOpen("TaPlistViewUI")) << "the last row answered closes the window";
}

TEST_F(TeamScreens, AnAnswerInOneRequestsWindowLeavesTheOtherAlone) {
    // Two applications and two invitations, from the same two roles, so that a mix-up by role id
    // between the windows would show.
    receive(proto::U15322{.rid = kTeamScreensOther, .name = "白露"});
    receive(proto::U15322{.rid = kThird, .name = "青岚"});
    receive(proto::U15325{.team_id = 5, .rid = kTeamScreensOther, .name = "白露", .num = 1});
    receive(proto::U15325{.team_id = 6, .rid = kThird, .name = "青岚", .num = 1});
    TeamCtrl::instance->showApplyListView();
    TeamCtrl::instance->showInviteListView();
    settle();
    // The invitations, in front, over the applications.
    support::tapOn(*findNode("TaPlistViewUI/listView/0/btn_1"));
    settle();
    EXPECT_EQ(sent<proto::P15326>().team_id, 5u);
    int windows = 0;
    int rows = 0;
    // Both windows use the same layout name, so a path cannot tell them apart. The open views are
    // walked instead, and their rows are added up.
    for (BaseView* view : sys::ModuleManager::instance->getOpenViews()) {
        if (view->getUIName() != "TaPlistViewUI") continue;
        ++windows;
        rows += dynamic_cast<engine::ListView&>(*view->getNodeByName("listView")).getItemCount();
    }
    EXPECT_EQ(windows, 2);
    // Two applications and two invitations make four rows, less the one invitation that was
    // accepted.
    EXPECT_EQ(rows, 3);
}

TEST_F(TeamScreens, ANearbyTeamRestsTenSecondsAfterApplyingEvenAcrossOpenings) {
    TeamCtrl::instance->showMyTeamView(TeamCtrl::kNearTeamsTab);
    settle();
    EXPECT_TRUE(hasSent<proto::P15304>());
    // The text t_6 stands in for the list as long as no team has been reported.
    EXPECT_TRUE(isShown("MyTeamViewUI/t_6"));
    receive(proto::U15305{.teams = {{.team_id = 31, .team_num = 2, .name = "青岚", .lev = 60, .fc = 5000}}});
    EXPECT_FALSE(isShown("MyTeamViewUI/t_6"));
    const std::string apply = config::lang[TeamTexts::kApply];
    EXPECT_EQ(title("MyTeamViewUI/nearTListView/0/btn_1"), apply);
    tap("MyTeamViewUI/nearTListView/0/btn_1");
    EXPECT_EQ(sent<proto::P15312>().team_id, 31u);
    // The count starts at ten in the same step as the tap, without waiting for an answer from the
    // server.
    EXPECT_EQ(title("MyTeamViewUI/nearTListView/0/btn_1"), apply + "(10)");
    EXPECT_FALSE(find<engine::Button>("MyTeamViewUI/nearTListView/0/btn_1").isEnabled());
    shot("nearby");

    tap("MyTeamViewUI/btnClose");
    // Time runs on while the window is closed. If the rest were kept by the window, the reopened
    // row would offer the application at once, and the check on the first title would fail.
    advance(4);
    TeamCtrl::instance->showMyTeamView(TeamCtrl::kNearTeamsTab);
    settle();
    receive(proto::U15305{.teams = {{.team_id = 31, .team_num = 2, .name = "青岚"}}});
    std::vector<std::string> titles{title("MyTeamViewUI/nearTListView/0/btn_1")};
    // Steps one second at a time and records the title, until the plain text is back. The bound of
    // ten steps ends the loop even if the count never runs out; the checks on the last titles then
    // fail.
    for (int second = 0; second < 10 && titles.back() != apply; ++second) {
        advance(1);
        titles.push_back(title("MyTeamViewUI/nearTListView/0/btn_1"));
    }
    EXPECT_THAT(titles.front(), testing::StartsWith(apply + "("));
    // This has to stop the test: with a single title, size() - 2 would wrap around to a huge index
    // in the next line.
    ASSERT_GE(titles.size(), 2u);
    // The last title before the plain one is (1), so the count does not pass through (0).
    EXPECT_EQ(titles[titles.size() - 2], apply + "(1)");
    EXPECT_EQ(titles.back(), apply);
    EXPECT_TRUE(find<engine::Button>("MyTeamViewUI/nearTListView/0/btn_1").isEnabled());
}

TEST_F(TeamScreens, AFullNearbyTeamOffersNoApplication) {
    TeamCtrl::instance->showMyTeamView(TeamCtrl::kNearTeamsTab);
    settle();
    // Three is a full team. The first row has 3 of 3 and loses its button, the second has 2 and
    // keeps it.
    receive(proto::U15305{.teams = {{.team_id = 31, .team_num = 3, .name = "青岚", .lev = 60, .fc = 5000},
                                    {.team_id = 32, .team_num = 2, .name = "白露", .lev = 58, .fc = 4000}}});
    shot("full");
    EXPECT_EQ(textOf("MyTeamViewUI/nearTListView/0/teamNum"), "3/3");
    EXPECT_FALSE(isShown("MyTeamViewUI/nearTListView/0/btn_1"));
    EXPECT_TRUE(isShown("MyTeamViewUI/nearTListView/1/btn_1"));
}

TEST_F(TeamScreens, TheLeaderOfTwoSeesTheSlotsTheBonusAndTheApplications) {
    teamOfTwo();
    TeamCtrl::instance->showMyTeamView();
    settle();
    // The two buttons change their meaning with the player's state. Here they open the
    // applications and leave the team; without a team the same nodes create one and quick join, as
    // the last test shows.
    EXPECT_EQ(title("MyTeamViewUI/creatTeamBtn"), config::lang[TeamTexts::kApplications]);
    EXPECT_EQ(title("MyTeamViewUI/quickAddBtn"), config::lang[TeamTexts::kLeave]);
    // The line for two members carries the active suffix and the one for three does not. The
    // second member is offline here and still counts.
    EXPECT_EQ(textOf("MyTeamViewUI/Text_1"), config::lang[TeamTexts::kTwoMembers] + config::lang[TeamTexts::kActive]);
    EXPECT_EQ(textOf("MyTeamViewUI/Text_2"), config::lang[TeamTexts::kThreeMembers]);
    EXPECT_TRUE(isShown("MyTeamViewUI/teamLayer/Image_1"));
    EXPECT_TRUE(isShown("MyTeamViewUI/teamLayer/Image_2"));
    EXPECT_FALSE(isShown("MyTeamViewUI/teamLayer/Image_3"));
    EXPECT_TRUE(isShown("MyTeamViewUI/slots/addLayer")) << "the third slot invites";
    shot("leader");

    // The application arrives while the window is already open, so the dot has to appear without
    // reopening it.
    receive(proto::U15322{.rid = kThird, .name = "青岚", .lev = 50});
    EXPECT_TRUE(isShown("MyTeamViewUI/creatTeamBtn/redPoint"));
    tap("MyTeamViewUI/creatTeamBtn");
    ASSERT_TRUE(isOpen("TaPlistViewUI"));
    EXPECT_EQ(textOf("TaPlistViewUI/listView/0/name"), "青岚");
    tap("TaPlistViewUI/listView/0/btn_1");
    EXPECT_EQ(sent<proto::P15323>().rid, kThird);
    // It was the only row, so accepting it closes the window, as with the invitations.
    EXPECT_FALSE(isOpen("TaPlistViewUI"));

    tap("MyTeamViewUI/quickAddBtn");
    EXPECT_TRUE(hasSent<proto::P15320>()) << "leaving asks nothing";
}

TEST_F(TeamScreens, AMemberWhoDoesNotLeadOpensOneMembersActionsAtATime) {
    // The friend list comes in before the window opens; it is what makes the third slot's button
    // differ from the first's below.
    receive(proto::U15101{.friend_ = {{.rid = kThird, .name = "青岚", .lev = 40, .fc = 700}}});
    // The slots follow the order of the members in the packet: the leader in slot 0, the player in
    // slot 1 and the friend in slot 2.
    receive(proto::U15303{
        .team_id = 9,
        .leader_id = kTeamScreensOther,
        .members = {member(kTeamScreensOther, "白露"), member(kRoleId, kRoleName), member(kThird, "青岚")}});
    TeamCtrl::instance->showMyTeamView();
    settle();
    EXPECT_FALSE(isShown("MyTeamViewUI/creatTeamBtn")) << "only the leader opens the applications";

    tap(part(1, "playerLayer"));
    EXPECT_FALSE(part(1, "btnLayer").isVisibleInTree()) << "no actions on oneself";

    tap(part(0, "playerLayer"));
    ASSERT_TRUE(part(0, "btnLayer").isVisibleInTree());
    // In a slot's actions btn_1 removes the member and btn_1_0 asks for friendship, so a plain
    // member keeps the second button only.
    EXPECT_FALSE(static_cast<engine::Button&>(part(0, "btn_1")).isEnabled()) << "only the leader removes";
    EXPECT_TRUE(static_cast<engine::Button&>(part(0, "btn_1_0")).isEnabled());
    shot("actions");

    // The actions' dark layer covers the window: a touch anywhere closes them.
    support::tapAt({kAsideX, kAsideY});
    // The opened actions have to be gone before another slot is tapped, or the touch would land on
    // their dark layer.
    settle();
    EXPECT_FALSE(part(0, "btnLayer").isVisibleInTree());

    // A friend cannot be added again.
    tap(part(2, "playerLayer"));
    ASSERT_TRUE(part(2, "btnLayer").isVisibleInTree());
    EXPECT_EQ(static_cast<engine::Button&>(part(2, "btn_1_0")).getTitleText(), config::lang[903]);
    EXPECT_FALSE(static_cast<engine::Button&>(part(2, "btn_1_0")).isEnabled());
    support::tapAt({kAsideX, kAsideY});
    settle();

    tap(part(0, "playerLayer"));
    tap(part(0, "btn_1_0"));
    // Asking for friendship closes the actions by itself; no touch aside is needed.
    EXPECT_EQ(sent<proto::P15102>().rid, kTeamScreensOther);
    EXPECT_FALSE(part(0, "btnLayer").isVisibleInTree());

    // The hide-wings box flips the device's setting each time and tells the slots.
    int told = 0;
    // Declared after the counter and therefore destroyed before it, which matters because the
    // callback holds a reference to the counter.
    sys::Scope scope;
    scope.listen(TeamEvent::SET_WINGS_SHOW, [&] { ++told; });
    // The starting value is read and not assumed. The box says "hide", so it is the opposite of
    // the setting: if wings were shown, the first tap makes wingsShown() false and the box
    // selected, which equals the old value.
    const bool before = wingsShown();
    tap("MyTeamViewUI/hideWings");
    EXPECT_EQ(wingsShown(), !before);
    EXPECT_EQ(find<engine::CheckBox>("MyTeamViewUI/hideWings").isSelected(), before);
    // The second tap brings the setting back to where the test found it.
    tap("MyTeamViewUI/hideWings");
    EXPECT_EQ(wingsShown(), before);
    EXPECT_EQ(told, 2);
}

TEST_F(TeamScreens, TheTaskPanelListsTheMembersWithTheLeadersMarkBeforeTheLevel) {
    tap("teamButton");
    EXPECT_TRUE(hasSent<proto::P15302>()) << "the team is asked when its tab first shows";
    receive(proto::U15303{.team_id = 9,
                          .leader_id = kTeamScreensOther,
                          .members = {member(kTeamScreensOther, "白露"), member(kRoleId, kRoleName, 0)}});
    std::vector<engine::Node*> rows;
    for (const auto& child : find<engine::Node>("teamLayer").getChildren()) {
        // Rows are recognised by their playerLayer child; other children of teamLayer are passed
        // over. Three rows exist even for a team of two, with the layer of the spare one hidden.
        if (child->findChild("playerLayer")) rows.push_back(child.get());
    }
    ASSERT_EQ(rows.size(), 3u);
    const auto partOf = [](engine::Node* row, std::string_view name) -> engine::Node& {
        engine::Node* found = partBelow(*row->findChild("playerLayer"), name);
        if (!found) throw std::runtime_error(fmt::format("no {}", name));
        return *found;
    };
    EXPECT_TRUE(partOf(rows[0], "leaderIcon").isVisible());
    // The leader's mark stands before the level and moves it from x 50 to x 88.
    EXPECT_FLOAT_EQ(partOf(rows[0], "levelText").getPosition().x, 88);
    EXPECT_FALSE(partOf(rows[0], "Image_6").isVisible());
    EXPECT_FALSE(partOf(rows[1], "leaderIcon").isVisible());
    EXPECT_FLOAT_EQ(partOf(rows[1], "levelText").getPosition().x, 50);
    // The mark follows the reported online flag, even on the player's own row, which was sent with
    // 0.
    EXPECT_TRUE(partOf(rows[1], "Image_6").isVisible()) << "offline";
    EXPECT_FALSE(rows[2]->findChild("playerLayer")->isVisible()) << "no third member";
    shot("taskTeam");
}

TEST_F(TeamScreens, TheLeaderInvitesAnOnlineFriendFromAnEmptySlot) {
    // The first friend has no logout value and counts as online. The second has one and is left
    // out of the list.
    receive(proto::U15101{.friend_ = {{.rid = kThird, .name = "青岚", .lev = 40, .fc = 700},
                                      {.rid = kTeamScreensOther, .name = "离线的", .logout = 5}}});
    teamOfTwo();
    TeamCtrl::instance->showMyTeamView();
    settle();
    tap("MyTeamViewUI/addBtn");
    ASSERT_TRUE(isOpen("InviteViewUI"));
    EXPECT_TRUE(hasSent<proto::P15100>());
    EXPECT_EQ(textOf("InviteViewUI/listView/0/name"), "青岚");
    EXPECT_FALSE(findNode("InviteViewUI/listView/1")) << "offline friends are not offered";
    tap("InviteViewUI/listView/0/btn_1");
    EXPECT_EQ(sent<proto::P15314>().rid, kThird);
    EXPECT_EQ(title("InviteViewUI/listView/0/btn_1"), config::lang[TeamTexts::kInvite] + "(10)");
    shot("invite");

    tap("InviteViewUI/Button_5");
    // No guild report has been received in this test, so the tab has nothing to list and shows its
    // text instead.
    EXPECT_TRUE(isShown("InviteViewUI/Text_1")) << "no guild members online";
    receive(proto::U15307{.roles = {{.rid = kThird, .name = "青岚", .lev = 40}}});
    tap("InviteViewUI/Button_5_1");
    EXPECT_TRUE(hasSent<proto::P15306>());
    // This row was built for the nearby tab, but the same role was invited from the friends tab
    // above. The rest belongs to the role and not to the row or tab.
    EXPECT_FALSE(find<engine::Button>("InviteViewUI/listView/0/btn_1").isEnabled()) << "one rest per name";
    // The third member fills the team while the window is open, and the window closes without a
    // tap.
    receive(proto::U15303{
        .team_id = 9,
        .leader_id = kRoleId,
        .members = {member(kRoleId, kRoleName), member(kTeamScreensOther, "白露"), member(kThird, "青岚")}});
    EXPECT_FALSE(isOpen("InviteViewUI")) << "a full team invites no more";
}

TEST_F(TeamScreens, TheDungeonsInviteWindowOffersOnlyPlayersOfTheOwnLevelStep) {
    // With true the same window works for the dungeon: it asks for nearby players and invites
    // through packets of its own, which is why the test also checks that the team's packets were
    // not sent.
    TeamCtrl::instance->showInviteView(true);
    settle();
    tap("InviteViewUI/Button_5_1");
    EXPECT_TRUE(hasSent<proto::P21018>());
    EXPECT_FALSE(hasSent<proto::P15306>());
    // The client does the filtering: the report holds both players, and the one of level 900 gets
    // no row.
    receive(proto::U15307{.roles = {{.rid = kTeamScreensOther, .name = "白露", .lev = kTeamLevel},
                                    {.rid = kThird, .name = "青岚", .lev = 900}}});
    EXPECT_EQ(textOf("InviteViewUI/listView/0/name"), "白露");
    EXPECT_FALSE(findNode("InviteViewUI/listView/1"));
    tap("InviteViewUI/listView/0/btn_1");
    EXPECT_EQ(sent<proto::P21011>().rid, kTeamScreensOther);
    EXPECT_FALSE(hasSent<proto::P15314>());
}

TEST_F(TeamScreens, WithoutATeamTheWindowOffersToCreateOrQuickJoin) {
    TeamCtrl::instance->showMyTeamView();
    settle();
    EXPECT_FALSE(isShown("MyTeamViewUI/teamLayer"));
    EXPECT_TRUE(isShown("MyTeamViewUI/Text_3"));
    EXPECT_EQ(title("MyTeamViewUI/creatTeamBtn"), config::lang[TeamTexts::kCreate]);
    tap("MyTeamViewUI/creatTeamBtn");
    EXPECT_TRUE(hasSent<proto::P15308>());
    tap("MyTeamViewUI/quickAddBtn");
    // Quick join begins by asking for the nearby teams; whether it applies or creates a team is
    // decided when the report arrives.
    EXPECT_TRUE(hasSent<proto::P15304>());
    shot("alone");
}

}  // namespace
}  // namespace game
