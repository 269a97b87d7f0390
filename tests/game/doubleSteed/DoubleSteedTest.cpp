/*
 * Plays the two-rider mount from invitation to getting off. Invitations received as U12056 queue
 * in DoubleSteedCtrl and show as a count on the main screen. One window, PlayerListUI, serves two
 * lists: openApplyListView fills it with the inviters, whose button leads to the answer P12057,
 * and openListView with nearby players, whose button sends the invitation P12054. Leaving goes
 * through a prompt that sends P12055 when confirmed. The fixture records the notices raised, so
 * that a test can tell why a tap sent nothing.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "engine/ui/Button.h"
#include "game/base/GameState.h"
#include "game/base/NoticeEvent.h"
#include "game/base/PopMsgParam.h"
#include "game/doubleSteed/DoubleSteedCtrl.h"
#include "game/doubleSteed/DoubleSteedPanel.h"
#include "game/doubleSteed/DoubleSteedTexts.h"
#include "game/scene/livething/MainRole.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"
#include "sys/Scope.h"

namespace game {
namespace {

// An id's high half carries the server number shifted left by 6 bits, its low half the player. The
// first four share the client's server; kStranger is from server 20002, which keeps it off the
// nearby list.
constexpr Int64 kNear{support::TestClient::kServerId << 6, 7};
constexpr Int64 kRiding{support::TestClient::kServerId << 6, 8};
constexpr Int64 kFar{support::TestClient::kServerId << 6, 9};
constexpr Int64 kGoing{support::TestClient::kServerId << 6, 11};
constexpr Int64 kStranger{20002u << 6, 10};

class DoubleSteedWindows : public support::InGame {
protected:
    void SetUp() override {
        // The base set-up comes first; what it sends is then cleared, so the tests start with no
        // packets recorded.
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE,
                     [this](const AtomNotice& notice) { notices.push_back(notice.atom); });
        peer().clearSent();
    }

    // A seat of 0 means not sharing a mount, 1 is the driver and 2 the passenger.
    void addPlayer(Int64 rid, std::string name, engine::Vec2 offset, uint8_t seat = 0) {
        proto::PlayerInfo player = playerInfo(offset);
        player.id = rid;
        player.name = std::move(name);
        player.ride_double_status = seat;
        InGame::addPlayer(player);
    }
    // The inviter need not be in the scene: the invitation carries its own name, and no level is
    // given here.
    void invitedBy(Int64 rid, std::string name) {
        receive(proto::U12056{.rid = rid, .name = std::move(name), .sex = 1, .icon = 1});
    }
    bool rowEnabled(int row) {
        return find<engine::Button>(fmt::format("PlayerListUI/listView/{}/actionBtn", row)).isEnabled();
    }

    // Channel and plain notices share this list in the order they were raised, so comparing the
    // whole list also rules out extra ones.
    std::vector<std::string> notices;
    sys::Scope scope;
};

TEST_F(DoubleSteedWindows, InvitationsWaitOnTheMainScreenAndAnAbsentInviterDropsThemAll) {
    invitedBy(kFar, "白露");
    // A repeated invitation from the same player is queued again, which makes the count 2.
    invitedBy(kFar, "白露");
    ASSERT_TRUE(isShown("MainUI/doubleSteed"));
    EXPECT_EQ(textOf("MainUI/doubleSteed"), "2");
    tap("MainUI/doubleSteed");
    ASSERT_TRUE(isOpen("PlayerListUI"));
    EXPECT_FALSE(isShown("MainUI/doubleSteed"));
    EXPECT_EQ(textOf("PlayerListUI/listView/1/nameText"), "白露");
    EXPECT_EQ(textOf("PlayerListUI/listView/1/levelText"), "");
    shot("invitations");

    // kFar was never added to the scene, so accepting raises the too-far notice, sends no answer,
    // closes the window and drops both invitations.
    tap("PlayerListUI/listView/0/actionBtn");
    EXPECT_EQ(notices, std::vector<std::string>{"notice_ride_double_far"});
    EXPECT_FALSE(hasSent<proto::P12057>());
    EXPECT_FALSE(isOpen("PlayerListUI"));
    EXPECT_EQ(DoubleSteedCtrl::instance->getApplyCount(), 0);

    // A later invitation starts a new list.
    invitedBy(kFar, "白露");
    EXPECT_EQ(DoubleSteedCtrl::instance->getApplyCount(), 1);
}

TEST_F(DoubleSteedWindows, AnInvitationIsAcceptedOnlyOnceTheWalkToTheInviterHasEnded) {
    addPlayer(kNear, "青岚", {-400, 0});
    addPlayer(kRiding, "问心", {0, 300}, 1);
    invitedBy(kRiding, "问心");
    invitedBy(kNear, "青岚");
    DoubleSteedCtrl::instance->openApplyListView();
    settle();
    // Rows keep the order of arrival, so row 0 is kRiding. It already sits on a shared mount,
    // hence the other notice.
    tap("PlayerListUI/listView/0/actionBtn");
    EXPECT_EQ(notices, std::vector<std::string>{"notice_ride_double_tar"});
    EXPECT_EQ(DoubleSteedCtrl::instance->getApplyCount(), 0) << "answering one row drops the others";

    // The first invitation from kNear was dropped with the rest, so it has to be sent again.
    invitedBy(kNear, "青岚");
    DoubleSteedCtrl::instance->openApplyListView();
    settle();
    tap("PlayerListUI/listView/0/actionBtn");
    EXPECT_FALSE(hasSent<proto::P12057>()) << "the walk comes first";
    runUntil([this] { return hasSent<proto::P12057>(); });
    EXPECT_EQ(sent<proto::P12057>().rid, kNear);
    EXPECT_EQ(sent<proto::P12057>().res, 1);

    // An inviter that goes during the walk is not answered: the player is told it is too far, once the walk ends.
    peer().clearSent();
    notices.clear();
    addPlayer(kGoing, "流云", {400, 0});
    invitedBy(kGoing, "流云");
    DoubleSteedCtrl::instance->openApplyListView();
    settle();
    tap("PlayerListUI/listView/0/actionBtn");
    // Takes the inviter out of the scene while the player is still on the way.
    receive(proto::U13022{kGoing});
    EXPECT_TRUE(notices.empty());
    runUntil([this] { return !notices.empty(); });
    EXPECT_EQ(notices, std::vector<std::string>{"notice_ride_double_far"});
    EXPECT_FALSE(hasSent<proto::P12057>());
}

TEST_F(DoubleSteedWindows, TheNearbyWindowListsFreePlayersOfTheServerAndDisablesOnlyTheInvitedRow) {
    DoubleSteedCtrl::instance->openListView();
    settle();
    EXPECT_TRUE(isShown("PlayerListUI/zanwuImg"));
    // The list is filled when the window opens, so it is closed before the players are added.
    tap("PlayerListUI/btnClose");

    addPlayer(kNear, "青岚", {-300, 0});
    addPlayer(kRiding, "问心", {0, 300}, 2);
    addPlayer(kStranger, "远客", {300, 0});
    addPlayer(kFar, "白露", {0, -300});
    DoubleSteedCtrl::instance->openListView();
    settle();
    EXPECT_FALSE(isShown("PlayerListUI/zanwuImg"));
    EXPECT_EQ(textOf("PlayerListUI/listView/0/nameText"), "青岚");
    EXPECT_EQ(textOf("PlayerListUI/listView/1/nameText"), "白露");
    // Of the four added, kRiding is left out for its seat and kStranger for its server, which
    // leaves two rows.
    EXPECT_EQ(findNode("PlayerListUI/listView/2"), nullptr);
    shot("nearby");

    tap("PlayerListUI/listView/1/actionBtn");
    EXPECT_EQ(sent<proto::P12054>().rid, kFar);
    EXPECT_EQ(notices, std::vector<std::string>{config::lang[DoubleSteedTexts::kInvited]});
    EXPECT_TRUE(isOpen("PlayerListUI"));
    EXPECT_TRUE(rowEnabled(0));
    EXPECT_FALSE(rowEnabled(1));

    tap("PlayerListUI/btnClose");
    DoubleSteedCtrl::instance->openListView();
    settle();
    // The disabled button lasts as long as the window: opening it again makes the same player
    // available to invite.
    EXPECT_TRUE(rowEnabled(1));
}

TEST_F(DoubleSteedWindows, TheLeavePromptGetsOffOnlyWhenConfirmed) {
    DoubleSteedCtrl::instance->alertDoubleSteed();
    settle();
    EXPECT_THAT(textOf("PopMsgUI"), testing::HasSubstr(config::lang[DoubleSteedTexts::kEndRide]));
    tap("PopMsgUI/cancelBtn");
    // Checked before the second prompt, so that a packet sent by the cancel button cannot pass for
    // the confirmed one.
    EXPECT_FALSE(hasSent<proto::P12055>());
    DoubleSteedCtrl::instance->alertDoubleSteed();
    settle();
    tap("PopMsgUI/sureBtn");
    EXPECT_TRUE(hasSent<proto::P12055>());
}

TEST_F(DoubleSteedWindows, OnAnothersMountTheSkillBarAndTheJoystickAskToGetOff) {
    int prompts = 0;
    scope.listen(NoticeEvent::SHOW_POP_PANEL_MSG, [&](const PopMsgParam&) { ++prompts; });
    // Seat 2 makes the player the passenger, who does not steer the mount.
    setAttrs({{"skin_steed", 2020}, {"status_steed", 1}, {"ride_double_status", 2}});
    const engine::Vec2 start = role().getPixelPos();
    tap("jumpButton");
    EXPECT_EQ(prompts, 1);
    settle();
    tap("PopMsgUI/cancelBtn");
    constexpr engine::Vec2 kStickCenter{120, 113};
    support::touches().press(kStickCenter);
    support::touches().move(kStickCenter + engine::Vec2{300, 0});
    advance(0.8);
    support::touches().release(kStickCenter);
    // The stick is held for 0.8 s and may ask more than once, so this is a lower bound, unlike the
    // exact count after the tap.
    EXPECT_GE(prompts, 2);
    EXPECT_EQ(role().getPixelPos(), start);
}

// A question may be answered once its session has ended, from a box that outlived it: the controller's answer, and
// that of the main screen's two-rider panel, then do nothing, whether the next session's controllers are made or not.
TEST_F(DoubleSteedWindows, ALateAnswerToTheLeavePromptDoesNothing) {
    // Keeps the callbacks instead of pressing the buttons, so that they can run after the session
    // has ended.
    std::vector<std::function<void()>> answers;
    scope.listen(NoticeEvent::SHOW_POP_PANEL_MSG,
                 [&](const PopMsgParam& question) { answers.push_back(question.btn_callback[1]); });
    auto& panel = addTemplate<DoubleSteedPanel>(sys::LayerManager::instance->getUILayer());
    setAttrs({{"skin_steed", 2020}, {"status_steed", 1}, {"ride_double_status", 1}});
    DoubleSteedCtrl::instance->alertDoubleSteed();
    // This question comes from the panel, the ones before and after it from the controller:
    // answers[1] is the panel's, answers[0] and answers[2] are the controller's.
    tap(panel.node("cancel_btn"));
    DoubleSteedCtrl::instance->alertDoubleSteed();
    ASSERT_EQ(answers.size(), 3u);

    GameState::instance->changeState(GameState::State::RESTART);
    answers[0]();  // before the next session's controllers are made
    // Gives the next session time to make its controllers, so the remaining two answers meet the
    // new ones.
    settle();
    answers[1]();
    answers[2]();
    EXPECT_FALSE(hasSent<proto::P12055>());
}

}  // namespace
}  // namespace game
