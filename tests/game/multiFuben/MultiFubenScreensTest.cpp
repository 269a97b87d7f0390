/*
 * Tests the team list and the team view of the lobby, first as single templates put on the UI
 * layer and then through the lobby itself. The screen tests hand records straight to setTeamList()
 * or setData(), tap nodes, and check both the nodes and the messages that went out. The automatic
 * ready setting lives in the controller and links the two views: it decides the ready flag sent on
 * joining and whether the team view marks a member ready by itself. The last fixture sends the
 * records as the server would, to check that a team opens the lobby.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_210.h"
#include "engine/input/TextInput.h"
#include "engine/sheet/SheetLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/common/CommonCtrl.h"
#include "game/multiFuben/MultiFubenCtrl.h"
#include "game/multiFuben/MultiFubenTeamListView.h"
#include "game/multiFuben/MultiFubenTeamPeopleItem.h"
#include "game/multiFuben/MultiFubenTeamView.h"
#include "game/multiFuben/MultiFubenTexts.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "sys/LayerManager.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/tools/HeadIcon.h"

namespace game {
namespace {

constexpr Int64 kSelf = support::TestClient::kRoleId;
// The ids of the other two members share the high part and differ in the low one, so they can be
// told apart from each other.
constexpr Int64 kOther{support::TestClient::kServerId << 6, 7};
constexpr Int64 kThird{support::TestClient::kServerId << 6, 8};
// The power of the test role. The limits in the list test lie at it and one above it.
constexpr int64_t kOwnPower = 5'000;

proto::MultiTeamMember mem(Int64 rid, std::string name, uint8_t ready = 0) {
    // Sex, weapon and wings, and one look that the attribute table lacks: the figure goes without it.
    return {.rid = rid,
            .name = std::move(name),
            .fc = 4321,
            .ready = ready,
            .show_arg = {{46, 1}, {65, 3002}, {66, 4001}, {250, 7}}};
}

// Builds a list entry whose `fc` is the power limit for joining. Sex alternates from 0, so three
// members get 0, 1 and 0, which the portrait check relies on.
proto::MultiTeamEntry team(uint32_t id, uint32_t fc, size_t members) {
    proto::MultiTeamEntry entry{.id = id, .name = "青岚" + std::to_string(id), .fc = fc};
    // Portraits 101, 102 and 103 of the portrait list.
    for (size_t i = 0; i < members; ++i) {
        entry.mems.push_back({.icon = static_cast<uint16_t>(101 + i), .sex = static_cast<uint8_t>(i % 2)});
    }
    return entry;
}

class MultiFubenScreens : public support::InGame {
protected:
    void SetUp() override {
        boot();
        // The role's power has to be known before the list is drawn, as the colour of a limit
        // depends on it.
        enterWorld({{"role_fc", kOwnPower}});
        for (const char* sheet :
             {"res/newui/roleHead.csprite", "res/newui/team.csprite", "res/newui/ditai/ditai_2.csprite"})
            engine::SheetLoader::instance->require(sheet);
        // Drops what entering the world has sent, so the checks see only messages caused by the
        // test.
        peer().clearSent();
    }

    template <class T>
    T& add() {
        // Builds the view without the lobby around it. The position is set by hand for that
        // reason, and the tests must feed the view its data themselves.
        T& added = addTemplate<T>(sys::LayerManager::instance->getUILayer());
        added.root().setPosition({472, 28});
        return added;
    }

    MultiFubenCtrl& ctrl() { return *MultiFubenCtrl::instance; }
};

TEST_F(MultiFubenScreens, TheListPairsTeamsColoursTheirLimitsAndJoinsByTheAutomaticReadyBox) {
    auto& list = add<MultiFubenTeamListView>();
    list.setTeamList({});
    EXPECT_TRUE(list.node("noTeamImg").isVisible());
    // Two teams share a row, so three teams give two rows and the second place of the last row is
    // hidden. The limits are 0, 5000 and 5001 against a power of 5000: a limit equal to the power
    // still passes and is green, and only the third is red.
    list.setTeamList({.list = {team(1, 0, 1), team(2, kOwnPower, 3), team(3, kOwnPower + 1, 2)}});
    EXPECT_FALSE(list.node("noTeamImg").isVisible());
    const auto rows = list.rows().getItems();
    ASSERT_EQ(rows.size(), 2u);
    auto& second = rows[1]->nested<MultiFubenTeamItem>("teamNode1");
    EXPECT_FALSE(rows[1]->node("teamNode2").isVisible());
    EXPECT_EQ(second.text("zdlText").getTextColor(), util::ColorTools::ConvertHexToRGB(util::ColorData::RED_COLOR));
    // The comparison is made in the row with the four digit limit, where an overlap would show.
    EXPECT_GE(second.node("zdlText").getBoundingBox().minX(), second.node("zdlLabel").getBoundingBox().maxX())
        << "a limit of many digits stands after its label, not over it";
    auto& first = rows[0]->nested<MultiFubenTeamItem>("teamNode1");
    EXPECT_EQ(first.text("zdlText").getTextColor(), util::ColorTools::ConvertHexToRGB(util::ColorData::GREEN_COLOR));
    EXPECT_EQ(rows[0]->nested<MultiFubenTeamItem>("teamNode2").text("zdlText").getTextColor(),
              util::ColorTools::ConvertHexToRGB(util::ColorData::GREEN_COLOR));
    EXPECT_TRUE(first.node("roleHead1").isVisible());
    EXPECT_FALSE(first.node("roleHead2").isVisible());
    // Each member shows the portrait of their own id and sex.
    const auto& full = rows[0]->nested<MultiFubenTeamItem>("teamNode2");
    for (int place = 1; place <= 3; ++place) {
        EXPECT_EQ(full.image(fmt::format("roleHead{}", place)).getPicture().getFrameName(),
                  util::Tools::getHeadIcon((place - 1) % 2, 100 + place).value_or(""))
            << place;
    }
    shot("list");

    tap(second.node("joinBtn"));
    // The first place of the second row holds the third team. The automatic ready box starts
    // ticked, so the request says ready; after the tap on the box the same button sends 0.
    EXPECT_EQ(sent<proto::P21005>().id, 3u);
    EXPECT_EQ(sent<proto::P21005>().ready, 1);
    tap(list.node("autoTeam"));
    EXPECT_FALSE(ctrl().autoReady());
    tap(second.node("joinBtn"));
    EXPECT_EQ(sent<proto::P21005>().ready, 0);
    tap(list.node("autoTeam"));
    EXPECT_TRUE(ctrl().autoReady());
}

TEST_F(MultiFubenScreens, AManyTeamListKeepsAHandfulOfRows) {
    auto& list = add<MultiFubenTeamListView>();
    proto::U21002 many;
    // Forty teams make twenty rows. At the bottom of the list at most six row items may exist, so
    // rows must be made for what is in view and not for the whole list.
    for (uint32_t id = 1; id <= 40; ++id) many.list.push_back(team(id, 0, 2));
    list.setTeamList(many);
    auto& view = list.get<engine::ListView>("teamListView");
    view.jumpToBottom();
    tick(3);
    EXPECT_LE(list.rows().getItems().size(), 6u);
}

TEST_F(MultiFubenScreens, TheCaptainSeesTheLimitTheEnterButtonAndTheButtonsOfEmptyPlaces) {
    auto& view = add<MultiFubenTeamView>();
    // The captain comes second in the record but must stand on the first card, so the view may not
    // simply follow the order of `mems`.
    view.setData({.rid = kSelf, .fc = 0, .mems = {mem(kOther, "白露", 1), mem(kSelf, "慕容青丘")}});
    EXPECT_TRUE(view.node("captainNode").isVisible());
    // A limit of 0 means no limit, shown as an empty box and a 0 in the field.
    EXPECT_FALSE(view.get<engine::CheckBox>("zdlLimit").isSelected());
    EXPECT_EQ(view.get<engine::TextField>("zdlInputText").getString(), "0");
    auto& captain = view.nested<MultiFubenTeamPeopleItem>("playerNode_1");
    auto& member = view.nested<MultiFubenTeamPeopleItem>("playerNode_2");
    auto& empty = view.nested<MultiFubenTeamPeopleItem>("playerNode_3");
    EXPECT_EQ(captain.text("roleNameText").getString(), "慕容青丘");
    EXPECT_TRUE(captain.node("captainImg").isVisible());
    // The captain's card has no such button because on the other cards it removes the member, as
    // the P21015 with that member's id shows below.
    EXPECT_FALSE(captain.node("leaveBtn").isVisible());
    EXPECT_TRUE(member.node("leaveBtn").isVisible());
    EXPECT_TRUE(member.node("readyImg").isVisible());
    EXPECT_TRUE(empty.node("inviteBtn").isVisible());
    EXPECT_TRUE(empty.node("speakBtn").isVisible());
    EXPECT_TRUE(captain.hasModel());
    EXPECT_FALSE(empty.hasModel());
    // Wide wings and long weapons stay within the card.
    const auto* clip = dynamic_cast<const engine::Panel*>(captain.node("roleNode").getParent());
    // Stops the test here if the parent is not a panel, as the next lines read through the
    // pointer.
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isClippingEnabled());
    EXPECT_EQ(clip->getContentSize(), captain.node("bg").getContentSize());
    EXPECT_EQ(clip->getPosition(), captain.node("bg").getPosition());
    // The captain never marks themself ready, and starts with anyone.
    EXPECT_FALSE(hasSent<proto::P21007>());
    settle();
    shot("captain");
    tap(view.node("enterBtn"));
    EXPECT_TRUE(hasSent<proto::P21009>());
    tap(member.node("leaveBtn"));
    EXPECT_EQ(sent<proto::P21015>().rid, kOther);

    // The member has left and a limit is set. The box and the field take the value from the
    // record, and the second card must give up the figure it showed before.
    view.setData({.rid = kSelf, .fc = 1500, .mems = {mem(kSelf, "慕容青丘")}});
    EXPECT_TRUE(view.get<engine::CheckBox>("zdlLimit").isSelected());
    EXPECT_EQ(view.get<engine::TextField>("zdlInputText").getString(), "1500");
    EXPECT_FALSE(member.hasModel());
}

TEST_F(MultiFubenScreens, TheLimitGoesOutOnlyAsTheBoxChanges) {
    auto& view = add<MultiFubenTeamView>();
    view.setData({.rid = kSelf, .mems = {mem(kSelf, "慕容青丘")}});
    auto& field = view.get<engine::TextField>("zdlInputText");
    tap(field);
    // The field starts with a 0, which would otherwise stand before the typed digits.
    field.setString("");
    engine::TextInput::instance->type("12a3");
    engine::TextInput::instance->press(engine::EditKey::Enter);
    settle();
    // The letter is refused and the digits around it are kept, so 12a3 becomes 123.
    EXPECT_EQ(view.get<engine::TextField>("zdlInputText").getString(), "123");
    // Finishing the input sends nothing; the value waits in the field until the box is ticked.
    EXPECT_FALSE(hasSent<proto::P21017>());
    tap(view.node("zdlLimit"));
    EXPECT_EQ(sent<proto::P21017>().fc, 123u);
    tap(view.node("zdlLimit"));
    // Clearing the box sends 0 to lift the limit and also resets the field, so 123 does not come
    // back with the next tick.
    EXPECT_EQ(sent<proto::P21017>().fc, 0u);
    EXPECT_EQ(view.get<engine::TextField>("zdlInputText").getString(), "0");
    peer().clearSent();
    // With 0 in the field there is no limit to set, so the box does not stay ticked and no message
    // goes out.
    tap(view.node("zdlLimit"));
    EXPECT_FALSE(view.get<engine::CheckBox>("zdlLimit").isSelected());
    EXPECT_FALSE(hasSent<proto::P21017>());
}

TEST_F(MultiFubenScreens, AMemberNotReadyIsMarkedReadyOnceARecordUntilTheyPressTheButton) {
    auto& view = add<MultiFubenTeamView>();
    // Someone else is the captain here and the own entry is not ready, which is the case where the
    // view answers for the player.
    const proto::U21006 notReady{.rid = kOther, .mems = {mem(kOther, "白露", 1), mem(kSelf, "慕容青丘", 0)}};
    view.setData(notReady);
    EXPECT_FALSE(view.node("captainNode").isVisible());
    EXPECT_EQ(countSent<proto::P21007>(), 1);
    // The same record again brings one more message: the answer follows the record and not a
    // change in it.
    view.setData(notReady);
    EXPECT_EQ(countSent<proto::P21007>(), 2);
    EXPECT_EQ(view.button("readyBtn").getTitleText(), config::lang[MultiFubenTexts::kReady]);
    auto& empty = view.nested<MultiFubenTeamPeopleItem>("playerNode_3");
    // Empty places offer invitations to the captain alone, and a member can't remove anyone
    // either.
    EXPECT_FALSE(empty.node("inviteBtn").isVisible());
    EXPECT_FALSE(view.nested<MultiFubenTeamPeopleItem>("playerNode_2").node("leaveBtn").isVisible());
    settle();
    shot("member");

    // The press sends the third message and also turns the automatic setting off. Without that,
    // the next record would at once overrule what the player chose, so the count has to stay at 3
    // below.
    tap(view.node("readyBtn"));
    EXPECT_EQ(countSent<proto::P21007>(), 3);
    EXPECT_FALSE(ctrl().autoReady());
    view.setData(notReady);
    EXPECT_EQ(countSent<proto::P21007>(), 3);
    // The title follows the ready flag in the record, not the press itself.
    view.setData({.rid = kOther, .mems = {mem(kOther, "白露", 1), mem(kSelf, "慕容青丘", 1)}});
    EXPECT_EQ(view.button("readyBtn").getTitleText(), config::lang[MultiFubenTexts::kCancelReady]);
}

TEST_F(MultiFubenScreens, ARecruitRestsEveryEmptyPlaceForItsCooldown) {
    auto& view = add<MultiFubenTeamView>();
    view.setData({.rid = kSelf, .mems = {mem(kSelf, "慕容青丘")}});
    auto& second = view.nested<MultiFubenTeamPeopleItem>("playerNode_2");
    auto& third = view.nested<MultiFubenTeamPeopleItem>("playerNode_3");
    tap(second.node("speakBtn"));
    EXPECT_EQ(countSent<proto::P21010>(), 1);
    // The pause belongs to the team and not to the card that was tapped, so both empty places show
    // it.
    for (auto* slot : {&second, &third}) {
        EXPECT_FALSE(slot->button("speakBtn").isEnabled());
        EXPECT_EQ(slot->button("speakBtn").getTitleText(), "60s");
    }
    // The count runs from 60 down to 0 and the button still rests while it reads 0s. It comes back
    // on the next tick, 61 seconds after the tap.
    advance(60);
    EXPECT_EQ(third.button("speakBtn").getTitleText(), "0s");
    EXPECT_FALSE(third.button("speakBtn").isEnabled());
    advance(1);
    EXPECT_TRUE(third.button("speakBtn").isEnabled());
    EXPECT_EQ(third.button("speakBtn").getTitleText(), config::lang[MultiFubenTexts::kRecruit]);
}

TEST_F(MultiFubenScreens, LeavingAsksFirst) {
    auto& view = add<MultiFubenTeamView>();
    // The own entry is already ready, so no automatic ready message is involved.
    view.setData({.rid = kOther, .mems = {mem(kOther, "白露"), mem(kSelf, "慕容青丘", 1), mem(kThird, "问心")}});
    tap(view.node("leaveTeamBtn"));
    // The tap only raises the question. The request to leave must not have gone out yet.
    EXPECT_FALSE(hasSent<proto::P21008>());
    EXPECT_TRUE(screenText().find(config::lang[MultiFubenTexts::kLeaveQuestion]) != std::string::npos);
}

// Works without add(): the lobby must come up by itself from a server record, so the functions and
// the lobby's tabs are unlocked before the world is entered.
class MultiFubenLobbyScreens : public support::InGame {
protected:
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        support::unlockEveryTabOf("fun_open_multilefuben");
        enterWorld();
        peer().clearSent();
    }
};

TEST_F(MultiFubenLobbyScreens, EveryOwnTeamWhileTheLobbyIsClosedBringsItUpOnTheTeam) {
    const proto::U21006 team{.rid = kSelf, .mems = {mem(kSelf, "慕容青丘")}};
    receive(team);
    settle();
    ASSERT_TRUE(isOpen("MultiFubenView"));
    EXPECT_TRUE(MultiFubenCtrl::instance->hasTeamBadge());
    EXPECT_TRUE(isShown("MultiFubenView/teamView"));
    shot("ownTeam");
    // Closes the lobby while the team goes on, so the next record finds the player in a team
    // without the lobby open.
    CommonCtrl::instance->cleanView();
    settle();
    ASSERT_FALSE(isOpen("MultiFubenView"));
    // A team that was already known opens the lobby as well when its record changes, here because
    // a second member joined.
    receive(proto::U21006{.rid = kSelf, .mems = {mem(kSelf, "慕容青丘"), mem(kOther, "白露", 1)}});
    settle();
    EXPECT_TRUE(isOpen("MultiFubenView"));

    // The end of the team clears the badge and returns the open lobby to the list.
    receive(proto::U21014{});
    settle();
    EXPECT_TRUE(isShown("MultiFubenView/teamList"));
    EXPECT_FALSE(MultiFubenCtrl::instance->hasTeamBadge());
    EXPECT_TRUE(hasSent<proto::P21001>());
}

}  // namespace
}  // namespace game
