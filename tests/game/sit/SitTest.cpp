/*
 * Drives sitting down, alone or with a partner, through the attributes and messages that the
 * server sends, and checks the role's state, the sums in SitCtrl and the requests that go out. The
 * attribute sit seats a role alone and sit_id seats it with a partner, and the tests set them in
 * different orders because the order decides what counts as one sitting. The window tests share
 * PlayerListUI, which shows either nearby players or invitations, and follow a tapped row to the
 * request it sends, at once or after a walk.
 */
#include "data/cfg/MapData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/table/Table.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/sit/SitCtrl.h"
#include "game/sit/SitEvent.h"
#include "support/InGame.h"
#include "sys/Scope.h"

namespace game {
namespace {

// The two ids share their high half and differ only in the low one, so telling the players apart
// takes at least the low half.
constexpr Int64 kPartner{support::TestClient::kServerId << 6, 7};
constexpr Int64 kOther{support::TestClient::kServerId << 6, 8};

proto::U12037 invitationFrom(Int64 rid, std::string name) {
    return {.rid = rid, .name = std::move(name), .lev = 60, .sex = 1, .icon_id = 1};
}

class Sitting : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Counts the announcements of a changed invitation list, which lets a test tell a message
        // that altered the list from one that was ignored.
        scope.listen(SitEvent::UPDATE_ANSWER_DOUBLE_LIST, [this] { ++invitationEvents; });
    }

    // Puts another player into the scene at an offset from playerInfo's usual place. A test that
    // needs a walk passes a distant offset such as -400, one that only needs a neighbour passes
    // -100.
    void addPartner(Int64 rid, std::string name, engine::Vec2 offset) {
        proto::PlayerInfo player = playerInfo(offset);
        player.id = rid;
        player.name = std::move(name);
        addPlayer(player);
    }
    static SitCtrl& sit() { return *SitCtrl::instance; }

    sys::Scope scope;
    int invitationEvents = 0;
};

TEST_F(Sitting, StepsAddUpOverOneSittingAndStartAgainAtTheNext) {
    // The start time arrives while the role still stands, so seating it on the next line must
    // leave the sitting time at 0. The 900 sent once it sits is the one that is kept.
    receive(proto::U12033{.ts = 500});
    setAttr("sit", 1);
    EXPECT_TRUE(role().isSit());
    EXPECT_EQ(sit().getSitTime(), 0) << "a start that came before the seating belongs to no sitting";
    receive(proto::U12033{.ts = 900});
    receive(proto::U12031{.exp = 120});
    receive(proto::U12031{.exp = 80});
    EXPECT_EQ(sit().getExp(), 200);

    addPartner(kPartner, "青岚", {-100, 0});
    setAttr("sit_id", kPartner);
    EXPECT_TRUE(role().isDouble());
    receive(proto::U12031{.exp = 50});
    EXPECT_EQ(sit().getExp(), 250) << "moving from one seat to two keeps the sum";
    EXPECT_EQ(sit().getSitTime(), 900);

    // Either attribute can seat the role by itself, so both are cleared before it counts as
    // standing. The sum of 120 + 80 + 50 outlives this and falls to 0 only when sit is set again.
    setAttrs({{"sit", 0}});
    setAttr("sit_id", Int64{});
    EXPECT_FALSE(role().isSit());
    EXPECT_EQ(sit().getExp(), 250) << "kept until the next sitting";
    setAttr("sit", 1);
    EXPECT_EQ(sit().getExp(), 0);
}

TEST_F(Sitting, AutomaticBattleStandsASittingRoleUpFirst) {
    OperateCtl::instance->doHang({});
    EXPECT_FALSE(hasSent<proto::P12027>()) << "standing already";
    setAttr("sit", 1);
    OperateCtl::instance->doHang({});
    EXPECT_TRUE(hasSent<proto::P12027>());
}

TEST_F(Sitting, AnIdWithAZeroHalfCountsAsNoPartner) {
    addPartner(kPartner, "青岚", {-100, 0});
    setAttr("sit_id", kPartner);
    ASSERT_TRUE(role().isDouble());
    // Only the high half is zero here, and the low half is still the partner's. The role must
    // leave the double seat although the id as a whole is not zero.
    setAttr("sit_id", Int64{.high = 0, .low = kPartner.low});
    EXPECT_FALSE(role().isSit());

    // Now the low half is the zero one, and the role sits alone beforehand. The arriving sit_id
    // still stands it up, even with sit left at 1.
    setAttr("sit", 1);
    setAttr("sit_id", Int64{.high = kPartner.high, .low = 0});
    EXPECT_FALSE(role().isSit());
}

// Alone on a mount for two, and just off one, a figure stands in the states of two riders.
TEST_F(Sitting, AFigureOnAMountForTwoOrJustOffOneSitsDown) {
    constexpr int kTwoSeater = 2021;
    setAttrs({{"skin_steed", kTwoSeater}, {"status_steed", SteedStatus::MOUNT}});
    advance(1);
    // A short walk brings the mounted role to rest in DOUBLE_STAND. The wait covers the state as
    // well as the movement, and the assertion after it makes sure that sitting down is tried from
    // that very state.
    role().doMove({.target = role().getPixelPos() + Vec2{80, 0}});
    runUntil([&] { return !role().isMove() && !role().isIn(LtStateType::DOUBLE_MOVE); });
    ASSERT_TRUE(role().isIn(LtStateType::DOUBLE_STAND)) << static_cast<int>(role().getCurStateID());
    setAttr("sit", 1);
    EXPECT_TRUE(role().isSit());
    setAttr("sit", 0);
    advance(1);
    ASSERT_TRUE(role().isIn(LtStateType::DOUBLE_STAND)) << static_cast<int>(role().getCurStateID());
    // Getting off leaves the figure in DOUBLE_STAND for now, which is the second starting point:
    // from here it is seated with a partner instead of alone.
    setAttrs({{"status_steed", SteedStatus::ON_FOOT}});
    advance(1);
    ASSERT_TRUE(role().isIn(LtStateType::DOUBLE_STAND)) << static_cast<int>(role().getCurStateID());
    addPartner(kPartner, "青岚", {-100, 0});
    setAttr("sit_id", kPartner);
    EXPECT_TRUE(role().isDouble());

    // The same for another player, who enters the view already mounted and is seated by an
    // attribute change under its own id.
    proto::PlayerInfo rider = playerInfo({200, 0});
    rider.id = kOther;
    rider.skin_steed = kTwoSeater;
    rider.status_steed = SteedStatus::MOUNT;
    Role& other = addPlayer(rider);
    advance(1);
    ASSERT_TRUE(other.isIn(LtStateType::DOUBLE_STAND));
    setAttrs(kOther, {{"sit", 1}});
    advance(1);
    EXPECT_TRUE(other.isSit()) << "as the server has it, which pays it for sitting";
}

TEST_F(Sitting, InvitationsAreKeptOncePerPlayerInArrivalOrder) {
    receive(invitationFrom(kPartner, "青岚"));
    receive(invitationFrom(kPartner, "青岚"));
    receive(invitationFrom(kOther, "白露"));
    ASSERT_EQ(sit().getAnswerSitList().size(), 2u);
    EXPECT_EQ(sit().getAnswerSitList()[1].name, "白露");
    // Three invitations came but only two events: the repeated one neither adds an entry nor
    // announces a change.
    EXPECT_EQ(invitationEvents, 2);
    EXPECT_EQ(sit().isContainRid(kOther), 1u);

    sit().cleanAnswerSitList(Int64{.high = 9, .low = 9});
    EXPECT_EQ(invitationEvents, 3) << "an answer to nobody's invitation still says that the list has changed";
    EXPECT_EQ(sit().getAnswerSitList().size(), 2u);
}

TEST_F(Sitting, TheNearbyWindowAsksEachTimeAndWalksUpToThePartner) {
    addPartner(kPartner, "青岚", {-400, 0});
    sit().openListView();
    settle();
    ASSERT_TRUE(isOpen("PlayerListUI"));
    EXPECT_EQ(textOf("PlayerListUI/titleText"), "邀请双修");
    EXPECT_EQ(countSent<proto::P12029>(), 1);
    EXPECT_FALSE(isShown("PlayerListUI/zanwuImg")) << "an empty list leaves the window plainly empty";
    sit().openListView();
    EXPECT_EQ(countSent<proto::P12029>(), 1) << "an open window is not asked again";

    proto::U12030 nearby;
    // Fills the list with nine rows of low halves 101 to 109. The first is then replaced by the
    // partner, the only one of them who stands in the scene and can be walked to.
    for (uint32_t i = 1; i <= 9; ++i)
        nearby.list.push_back({.rid = {kPartner.high, i + 100}, .name = fmt::format("路人{}", i), .lev = 40});
    nearby.list.front() = {.rid = kPartner, .name = "青岚", .lev = 250, .sex = 1, .icon_id = 1};
    receive(nearby);
    EXPECT_EQ(textOf("PlayerListUI/listView/0/nameText"), "青岚");
    shot("nearby");

    tap("PlayerListUI/listView/0/actionBtn");
    EXPECT_FALSE(isOpen("PlayerListUI"));
    EXPECT_FALSE(hasSent<proto::P12036>());
    EXPECT_FALSE(hasSent<proto::P12028>()) << "the walk comes first";
    // P12028 goes out only once the walk has brought the role to the partner, who stands 400 away,
    // so the test runs until it is sent instead of expecting it right after the tap.
    runUntil([this] { return hasSent<proto::P12028>(); });
    EXPECT_EQ(sent<proto::P12028>().id, kPartner);
}

TEST_F(Sitting, InThePeachGardenTheRowInvitesInstead) {
    // The map's type alone switches what a row does: the same tap as in the nearby window now
    // sends P12036 at once, and no walk with its P12028 follows.
    config::edit(config::MapData).scene[kStartMap].type = config::SceneType::PANTAO;
    addPartner(kPartner, "青岚", {-400, 0});
    sit().openListView();
    receive(proto::U12030{{{.rid = kPartner, .name = "青岚", .lev = 60}}});
    tap("PlayerListUI/listView/0/actionBtn");
    EXPECT_EQ(sent<proto::P12036>().rid, kPartner);
    EXPECT_FALSE(isOpen("PlayerListUI"));
    settle();
    EXPECT_FALSE(hasSent<proto::P12028>());
}

TEST_F(Sitting, AcceptingOneInvitationClosesTheWindowAndKeepsTheOthers) {
    receive(invitationFrom(kPartner, "青岚"));
    receive(invitationFrom(kOther, "白露"));
    sit().openAnswerView();
    settle();
    ASSERT_TRUE(isOpen("PlayerListUI"));
    EXPECT_EQ(textOf("PlayerListUI/listView/1/nameText"), "白露");
    EXPECT_EQ(textOf("PlayerListUI/listView/0/actionBtn"), "接  受");
    shot("invitations");

    tap("PlayerListUI/listView/0/actionBtn");
    EXPECT_EQ(sent<proto::P12038>().rid, kPartner);
    EXPECT_EQ(sent<proto::P12038>().res, 1);
    EXPECT_FALSE(isOpen("PlayerListUI"));
    // Accepting took the first invitation out of the list, so on reopening the second has moved up
    // to row 0 and there is no row 1.
    sit().openAnswerView();
    settle();
    EXPECT_EQ(textOf("PlayerListUI/listView/0/nameText"), "白露");
    EXPECT_FALSE(findNode("PlayerListUI/listView/1"));
}

TEST_F(Sitting, AnAcceptedInvitationWalksToThePartnerWhenPresent) {
    // This player was never added to the scene, so the message must pass without a walk or a
    // request.
    receive(proto::U12039{.rid = kOther});
    settle();
    EXPECT_FALSE(hasSent<proto::P12028>()) << "nobody to walk to";

    addPartner(kPartner, "青岚", {-300, 0});
    receive(proto::U12039{.rid = kPartner});
    runUntil([this] { return hasSent<proto::P12028>(); });
    EXPECT_EQ(sent<proto::P12028>().id, kPartner);
}

class SittingBeforeTheScene : public support::InGame {
protected:
    // Replaces the usual SetUp and stops after boot, so that the test can log in and receive
    // messages before it enters the world.
    void SetUp() override { boot(); }
};

TEST_F(SittingBeforeTheScene, StepsWithoutAFigureAreNotCounted) {
    logIn();
    receive(proto::U12031{.exp = 300});
    enterWorld();
    EXPECT_EQ(SitCtrl::instance->getExp(), 0);
}

}  // namespace
}  // namespace game
