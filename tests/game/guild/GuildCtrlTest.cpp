/*
 * Checks the guild controller by the messages it receives, the requests it sends and the dots it
 * fires. Joining has an order: the guild_id attribute, the information U15403, then the standing
 * U15419, which is dropped while no information is held. Members, applicants and holy attributes
 * belong to that guild and go with it. Listeners in the fixture record dots and notices, so a test
 * clears them or the sent requests before the step it looks at. GuildCtrlRules runs without the
 * guild's window, and GuildCtrlWindow with its real pages.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/TaskData.h"
#include "data/proto/proto_154.h"
#include "engine/ui/Text.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/guild/GuildTexts.h"
#include "game/guild/hall/GuildHolyCtrl.h"
#include "game/guild/view/GuildListCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Int64 kGuild{0x47, 1};
constexpr Int64 kOtherGuild{0x47, 2};
// The high word carries the server id above its lowest six bits; the two players differ in the low
// word only.
constexpr Int64 kA{support::TestClient::kServerId << 6, 21};
constexpr Int64 kB{support::TestClient::kServerId << 6, 22};

// The name is made from the low word, so kA is called 成员21.
proto::GuildMember member(Int64 rid, uint8_t job, uint8_t online = 1) {
    return {.rid = rid, .name = "成员" + std::to_string(rid.low), .lev = 120, .job = job, .is_online = online};
}

proto::U15445 invitation(Int64 from, Int64 guild, std::string guildName) {
    return {.rid = from, .name = "邀请者", .guild_id = guild, .guild_name = std::move(guildName)};
}

/// Each dot of the window's tabs as last fired, by (tab, sub).
using Dots = std::map<std::pair<int, int>, bool>;

// Plays the server's side of the guild and keeps the last state of each dot and the text of each
// notice.
class GuildCtrlRules : public support::InGame {
protected:
    void SetUp() override {
        // The base is set up first, so whatever fires during that is not recorded.
        InGame::SetUp();
        scope.listen(GuildEvent::GUILD_UPDATE_RED_POINT, [this](bool show, int tab, int sub) {
            // The last event of a pair wins. A pair that was never fired has no entry, and reading
            // it with at() fails the test instead of passing as false.
            dots[{tab, sub}] = show;
        });
        scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [this](const std::string& function, bool show) {
            if (function == "fun_open_guild") hudDot = show;
        });
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }

    static GuildCtrl& ctrl() { return *GuildCtrl::instance; }

    /// The player in the guild, with its first information and standing held.
    void joinGuild(uint8_t job = 5, uint8_t gift = 1) {
        // The information has to come before the standing, or the standing is lost. The first
        // information also sends requests of its own, which are cleared at the end so that tests
        // count only theirs.
        setAttr("guild_id", kGuild);
        receive(proto::U15403{.gid = kGuild, .name = "青丘宗", .lev = 3});
        receive(proto::U15419{.job = job, .gift = gift});
        peer().clearSent();
    }

    sys::Scope scope;
    Dots dots;
    // Empty until the main button's dot is fired, which tells "switched off" from "never fired".
    std::optional<bool> hudDot;
    std::vector<std::string> notices;
};

TEST_F(GuildCtrlRules, AsksForMembersBeforeTheInformationAtLoginAndForApplicantsAsTheMainScreenOpens) {
    sys::fire(LoginEvent::LoginSuccess);
    const std::vector<int> ids = peer().sentIds();
    const auto members = std::ranges::find(ids, 15415);
    ASSERT_NE(members, ids.end());
    // The search goes on from the members' request, so 15402 is found only when it was sent after
    // 15415; other requests may lie between.
    EXPECT_NE(std::find(members, ids.end(), 15402), ids.end());

    peer().clearSent();
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, false);
    EXPECT_EQ(countSent<proto::P15406>(), 1);
}

TEST_F(GuildCtrlRules, OnlyTheFirstInformationAsksForApplicantsAndHolyAttributesAndAStandingBeforeItIsDropped) {
    receive(proto::U15419{.job = 1});
    EXPECT_EQ(ctrl().getData(), nullptr);

    std::vector<int> updates;
    scope.listen(GuildEvent::GUILD_UPDATE_INFO, [&](const GuildInfo& info) { updates.push_back(info.lev); });
    receive(proto::U15403{.gid = kGuild, .lev = 2});
    EXPECT_THAT(peer().sentIds(), ElementsAre(15406, 15423));
    // The first information fires no update event; the listener hears only of the second, with
    // level 4.
    EXPECT_THAT(updates, IsEmpty());

    receive(proto::U15419{.job = 3, .gift = 0, .total_fund = 70});
    peer().clearSent();
    receive(proto::U15403{.gid = kGuild, .lev = 4, .desc = "新公告"});
    EXPECT_THAT(peer().sentIds(), IsEmpty());
    EXPECT_THAT(updates, ElementsAre(4));
    // The standing survives the merge, with the powers of its post.
    EXPECT_EQ(ctrl().getData()->job, 3);
    EXPECT_EQ(ctrl().getData()->total_fund, 70u);
    EXPECT_EQ(ctrl().getData()->powers.apply, 1);
    EXPECT_EQ(ctrl().getData()->powers.appoint, 0);
}

TEST_F(GuildCtrlRules, APostWithoutARowHasNoPowers) {
    joinGuild();
    // Post 5 is held first, so powers kept from it would show up here.
    receive(proto::U15419{.job = 9});
    EXPECT_EQ(ctrl().getData()->powers.name, "");
    EXPECT_EQ(ctrl().getData()->powers.kick, 0);
}

TEST_F(GuildCtrlRules, ALockedGuildSaysTheLevelOfItsTaskAndOpensNothing) {
    ctrl().openView();
    const auto& task = config::TaskData.DATA1.at(10061);
    EXPECT_THAT(notices,
                ElementsAre(config::lang.format(GuildTexts::kLockedLevel, util::Tools::convertStepLev(task.level))));
    EXPECT_FALSE(hasSent<proto::P15415>());
    EXPECT_FALSE(ctrl().viewIsOpen());
}

TEST_F(GuildCtrlRules, InvitationsWaitOneAGuildAndConfirmingOneDropsTheRest) {
    constexpr Int64 kThirdGuild{0x47, 3};
    // Four invitations make three entries: the repeated one from the first guild is held once,
    // while kB's two guilds count apart.
    receive(invitation(kA, kGuild, "青丘宗"));
    receive(invitation(kA, kGuild, "青丘宗"));
    receive(invitation(kB, kOtherGuild, "<img src=x>宗"));
    receive(invitation(kB, kThirdGuild, "万剑宗"));
    ASSERT_EQ(ctrl().model().getInviteList().size(), 3u);
    EXPECT_THAT(textOf("DiscardPanelUI"), testing::HasSubstr("青丘宗"));

    tap("DiscardPanelUI/cancelButton");
    // Cancelling drops only the invitation on show, 3 - 1 = 2, and the next one takes its place in
    // the dialog.
    EXPECT_EQ(ctrl().model().getInviteList().size(), 2u);
    // The second guild's name is shown as it was written, never as markup.
    EXPECT_THAT(textOf("DiscardPanelUI"), testing::HasSubstr("<img src=x>宗"));
    tap("DiscardPanelUI/confirmButton");
    // One acceptance goes out, for the guild on show; the third guild is dropped unasked and the
    // dialog closes.
    EXPECT_EQ(countSent<proto::P15405>(), 1);
    EXPECT_EQ(sent<proto::P15405>().gid, kOtherGuild);
    EXPECT_THAT(ctrl().model().getInviteList(), IsEmpty());
    EXPECT_FALSE(isOpen("DiscardPanelUI"));
}

TEST_F(GuildCtrlRules, AnInvitationFromAnOverLongNameStaysInsideItsDialog) {
    std::string name;
    // The character takes three bytes in UTF-8, so the name has 7500 bytes, and it is used both
    // for the player and for the guild.
    for (int i = 0; i < 2500; ++i) name += "名";
    receive(proto::U15445{.rid = kA, .name = name, .guild_id = kGuild, .guild_name = name});
    const auto& question = find<engine::Text>("DiscardPanelUI/discardText");
    EXPECT_THAT(question.getString(), testing::HasSubstr(name));
    // The name was just found uncut, so the dialog has to make room for all of it: the drawn text
    // may not be taller than its box.
    EXPECT_LE(question.getTextSize().height, question.getContentSize().height);
    EXPECT_TRUE(isShown("DiscardPanelUI/confirmButton"));
}

TEST_F(GuildCtrlRules, ClosingAnInvitationDeclinesItAndTheNextComes) {
    receive(invitation(kA, kGuild, "青丘宗"));
    receive(invitation(kB, kOtherGuild, "天音阁"));
    tap("DiscardPanelUI/closeButton");
    EXPECT_THAT(textOf("DiscardPanelUI"), testing::HasSubstr("天音阁"));
    tap("DiscardPanelUI/closeButton");
    EXPECT_THAT(ctrl().model().getInviteList(), IsEmpty());
    // A guild that was declined may ask again, and a queue that ran empty opens the dialog anew.
    receive(invitation(kA, kGuild, "青丘宗"));
    EXPECT_TRUE(isOpen("DiscardPanelUI"));
}

TEST_F(GuildCtrlRules, AnInvitationWhileInAGuildShowsNothingAndEmptiesTheQueue) {
    // Fills the queue and runs it down once, so that the next part starts from an emptied queue
    // and not from a fresh one.
    receive(invitation(kA, kGuild, "青丘宗"));
    tap("DiscardPanelUI/cancelButton");
    receive(invitation(kB, kOtherGuild, "天音阁"));
    tap("DiscardPanelUI/cancelButton");
    ASSERT_THAT(ctrl().model().getInviteList(), IsEmpty());

    // This one opens the dialog while the player has no guild; the next arrives after joining.
    // Cancelling the first must not bring up the second.
    receive(invitation(kA, kGuild, "青丘宗"));
    setAttr("guild_id", kGuild);
    receive(invitation(kB, kOtherGuild, "天音阁"));
    tap("DiscardPanelUI/cancelButton");
    EXPECT_THAT(ctrl().model().getInviteList(), IsEmpty());
    EXPECT_FALSE(isOpen("DiscardPanelUI"));
}

TEST_F(GuildCtrlRules, NewMembersJoinTheHeldListWithoutAnOpenPage) {
    joinGuild();
    receive(proto::U15416{.list = {member(roleVo().id, 5), member(kA, 2)}});
    // kA is already held, so its entry is replaced in its place, now with post 3 and offline, and
    // kB is added at the end: 2 + 2 - 1 = 3.
    receive(proto::U15417{.list = {member(kA, 3, 0), member(kB, 3)}});
    const auto& held = ctrl().getMemberList();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[1].job, 3);
    EXPECT_EQ(held[2].rid, kB);
    EXPECT_EQ(ctrl().getGuildJobNum(3), 2);
    // With false the player is among those online, here with kB; with true the player is left out.
    // kA is offline and in neither list.
    EXPECT_EQ(ctrl().getOnLineMemberList(false).size(), 2u);
    ASSERT_EQ(ctrl().getOnLineMemberList(true).size(), 1u);
    EXPECT_EQ(ctrl().getOnLineMemberList(true)[0].rid, kB);

    // The message takes kA out of the held list, and the count of its post falls from 2 to 1.
    receive(proto::U15422{.rid = kA});
    EXPECT_EQ(ctrl().getMemberList().size(), 2u);
    EXPECT_EQ(ctrl().getGuildJobNum(3), 1);
}

TEST_F(GuildCtrlRules, AnExpelledPlayerLosesItsMembersApplicantsAndDotsAndTheNextGuildStartsAfresh) {
    joinGuild(2, 0);
    receive(proto::U15416{.list = {member(roleVo().id, 2), member(kA, 1)}});
    receive(proto::U15407{.list = {{.rid = kB, .name = "申请者"}}});
    receive(proto::U15424{.list = {{.type = 1, .value = 1, .max = 10}}});
    ctrl().checkRedPoint();
    // Post 2 may judge applicants, so the one waiting lights the dot of tab 2.
    EXPECT_TRUE(dots.at({2, 0}));
    EXPECT_EQ(hudDot, true);

    // An empty guild id is how an expulsion arrives: no reply to a request of the player comes
    // with it.
    setAttr("guild_id", Int64{});
    EXPECT_THAT(ctrl().getMemberList(), IsEmpty());
    EXPECT_EQ(ctrl().getApplyData(), nullptr);
    EXPECT_EQ(ctrl().model().getHolyData(), nullptr);
    // An expulsion keeps the last known level, whereas leaving by request resets it to 0, as the
    // next test shows.
    EXPECT_EQ(ctrl().getGuildLevel(), 3);
    EXPECT_EQ(hudDot, false);
    EXPECT_FALSE(ctrl().viewIsOpen());

    // Joining another guild: its first information is a first one, and no dot of the old guild comes back.
    setAttr("guild_id", kOtherGuild);
    peer().clearSent();
    receive(proto::U15403{.gid = kOtherGuild, .name = "天音阁", .lev = 1});
    EXPECT_THAT(peer().sentIds(), ElementsAre(15406, 15423));
    // The old guild's post 2 is not carried over; the post stays 0 until the new standing comes.
    EXPECT_EQ(ctrl().getData()->job, 0);
    // Cleared so that the dot read below is one that this check has fired.
    dots.clear();
    ctrl().checkRedPoint();
    EXPECT_FALSE(dots.at({2, 0}));
}

TEST_F(GuildCtrlRules, LeavingForgetsTheGuildButARefusalChangesNothing) {
    joinGuild(1);
    receive(proto::U15416{.list = {member(roleVo().id, 1)}});
    // U15421 answers several requests and names the one it means in `cmd`; `res` is 0 for a
    // refusal and 1 for success.
    receive(proto::U15421{.cmd = 15409, .res = 0});
    EXPECT_NE(ctrl().getData(), nullptr);

    receive(proto::U15421{.cmd = 15409, .res = 1});
    EXPECT_EQ(ctrl().getData(), nullptr);
    EXPECT_EQ(ctrl().getGuildLevel(), 0);
    EXPECT_FALSE(ctrl().checkSelfIsChief());
    EXPECT_THAT(ctrl().getMemberList(), IsEmpty());
}

TEST_F(GuildCtrlRules, DotsFollowTheWelfareTheApplicantsAndWhatAHolyTryCosts) {
    joinGuild(5, 0);
    ctrl().checkRedPoint();
    // Sub 0 is the tab's own dot, lit by its subs: a gift of 0 lights (1, 1), with it (1, 0), and
    // with that the main button.
    EXPECT_TRUE(dots.at({1, 1}));
    EXPECT_TRUE(dots.at({1, 0}));
    EXPECT_FALSE(dots.at({1, 2}));
    EXPECT_FALSE(dots.at({2, 0}));
    EXPECT_FALSE(dots.at({4, 0}));
    EXPECT_EQ(hudDot, true);

    receive(proto::U15419{.job = 5, .gift = 1});
    receive(proto::U15424{.list = {{.type = 1, .value = 5, .max = 10}, {.type = 2, .value = 10, .max = 10}}});
    const int64_t price = config::GuildData.DATA5.holy_one.value;
    // The first attribute has room at 5 of 10, so being one short of the price is all that keeps
    // its dot off.
    setAttr("assets_guild", price - 1);
    ctrl().checkRedPoint();
    EXPECT_FALSE(dots.at({5, 1}));
    EXPECT_FALSE(dots.at({5, 0}));
    EXPECT_EQ(hudDot, false);

    setAttr("assets_guild", price);
    ctrl().checkRedPoint();
    // The exact price is enough. The second attribute is full at 10 of 10 and the third is not in
    // the list, so neither of them lights.
    EXPECT_TRUE(dots.at({5, 1}));
    EXPECT_FALSE(dots.at({5, 2}));
    EXPECT_FALSE(dots.at({5, 3}));
    EXPECT_TRUE(dots.at({5, 0}));
    EXPECT_EQ(hudDot, true);

    // Each dot is its type's, in whatever order the types come.
    receive(proto::U15424{.list = {{.type = 3, .value = 10, .max = 10},
                                   {.type = 1, .value = 10, .max = 10},
                                   {.type = 2, .value = 1, .max = 10}}});
    ctrl().checkRedPoint();
    // Only type 2 has room, and it stands third in the list: dots set by position would light (5,
    // 3) instead of (5, 2).
    EXPECT_FALSE(dots.at({5, 1}));
    EXPECT_TRUE(dots.at({5, 2}));
    EXPECT_FALSE(dots.at({5, 3}));
}

TEST_F(GuildCtrlRules, AHolyGainWaitsAsThePendingOneAndAConfirmationAddsItOnce) {
    joinGuild();
    // `confirm` holds a gain that waits for the player's decision, apart from `value`.
    receive(proto::U15424{.list = {{.type = 2, .value = 5, .max = 20, .confirm = 3}}});
    std::vector<int32_t> results;
    scope.listen(GuildEvent::GUILD_HOLY, [&](const proto::U15427& result) { results.push_back(result.value); });
    // A negative result is not reported, so the listener hears only of the 4 that follows.
    receive(proto::U15427{.type = 2, .value = -3});
    receive(proto::U15427{.type = 2, .value = 4});
    EXPECT_THAT(results, ElementsAre(4));
    // Returns a copy of the entry as it is at the time of the call, so each check reads the
    // current state.
    const auto entry = [] { return GuildCtrl::instance->model().getHolyData()->list[0]; };
    // The result replaces the pending gain and is not counted yet.
    EXPECT_EQ(entry().value, 5u);
    EXPECT_EQ(entry().confirm, 4);

    // The reply names no type, so the controller remembers the one asked for here. The pending 4
    // is then added: 5 + 4 = 9.
    GuildHolyCtrl::instance->sendConfirmHolyAttr(2, 1);
    receive(proto::U15421{.cmd = 15430, .res = 1});
    EXPECT_EQ(entry().value, 9u);
    // Without a type asked for, another result adds nothing, and the confirmed gain is not added twice.
    receive(proto::U15421{.cmd = 15430, .res = 1});
    // A type is asked for again, but the pending gain has been used up, so the value stays at 9.
    GuildHolyCtrl::instance->sendConfirmHolyAttr(2, 1);
    receive(proto::U15421{.cmd = 15430, .res = 1});
    EXPECT_EQ(entry().value, 9u);
}

TEST_F(GuildCtrlRules, APendingHolyGainThatFillsTheAttributeTakesItsDotsOffAtOnce) {
    joinGuild();
    setAttr("assets_guild", config::GuildData.DATA5.holy_one.value);
    receive(proto::U15424{.list = {{.type = 1, .value = 8, .max = 10}}});
    ctrl().checkRedPoint();
    ASSERT_TRUE(dots.at({5, 1}));
    // No checkRedPoint is called from here on: the result itself has to refresh the dots.
    receive(proto::U15427{.act = 1, .type = 1, .value = 1});
    EXPECT_TRUE(dots.at({5, 1})) << "9 of 10";
    // This gain replaces the pending 1. The dots count it with the held value, 8 + 2 = 10 and
    // full, although the value itself stays 8 until it is confirmed.
    receive(proto::U15427{.act = 1, .type = 1, .value = 2});
    EXPECT_EQ(ctrl().model().getHolyData()->list[0].value, 8u);
    EXPECT_FALSE(dots.at({5, 1}));
    EXPECT_FALSE(dots.at({5, 0}));
}

TEST_F(GuildCtrlRules, APlayerWithoutAGuildAsksForTheListWhateverTheTab) {
    // Five tabs give five requests, each for the list. Tab 3 is not among them; it is the one that
    // shows the list in the window tests.
    for (const int tab : {1, 2, 4, 5, 6}) ctrl().changeTab(tab);
    EXPECT_EQ(countSent<proto::P15400>(), 5);
    EXPECT_THAT(peer().sentIds(), testing::Each(15400));
}

TEST_F(GuildCtrlRules, SettingsAreHeldAsTheyAreSent) {
    joinGuild(1);
    ctrl().sendSetting(1, 5000);
    EXPECT_EQ(sent<proto::P15414>().set_fc, 5000u);
    // No reply has come: the controller writes the settings into its held data as it sends them.
    EXPECT_EQ(ctrl().getData()->set_auto, 1);
    EXPECT_EQ(ctrl().getData()->set_fc, 5000u);
    GuildListCtrl::instance->sendCreateGuild("青丘", 2);
    // The caller gives only a name and a type; the first notice is filled in by the controller.
    EXPECT_EQ(sent<proto::P15404>().desc, config::lang[GuildTexts::kFirstNotice]);
    EXPECT_EQ(sent<proto::P15404>().type, 2);
}

/// With the guild's function open and the real window and pages.
class GuildCtrlWindow : public GuildCtrlRules {
protected:
    void SetUp() override {
        // The base's SetUp is not called, because the functions have to be unlocked between boot
        // and entering the world. Only the main button's dot is listened to, so `dots` and
        // `notices` stay empty in these tests.
        boot();
        support::unlockEveryFunction();
        enterWorld({{"role_lev", 120}});
        scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [this](const std::string& function, bool show) {
            if (function == "fun_open_guild") hudDot = show;
        });
    }

    /// The window open on the information page of the player, who holds `job`.
    void openAs(uint8_t job) {
        setAttr("guild_id", kGuild);
        receive(proto::U15403{.gid = kGuild, .name = "青丘宗", .chief_id = kA, .lev = 6});
        receive(proto::U15416{.list = {member(roleVo().id, job), member(kA, 1)}});
        // The information and the members are held before the window opens, so its first page has
        // data to show.
        ctrl().openView();
        settle();
        // The standing comes with the window already open, and with a gift of 0, which lights the
        // welfare's dot.
        receive(proto::U15419{.job = job, .gift = 0});
        settle();
        peer().clearSent();
    }
};

TEST_F(GuildCtrlWindow, AJudgeOfApplicantsSeesTheMemberPageOnlyOnceTheApplicantsHaveCome) {
    openAs(3);
    ASSERT_TRUE(isOpen("GuildMainUI"));
    ctrl().changeTab(2);
    // The member page is reached in two steps: the tab asks for the members, their arrival asks
    // for the applicants, and the page opens when those have come.
    EXPECT_EQ(countSent<proto::P15415>(), 1);
    receive(proto::U15416{.list = {member(roleVo().id, 3), member(kA, 1), member(kB, 5)}});
    settle();
    // Post 3 may judge applicants, so the member list alone does not open the page yet.
    EXPECT_EQ(countSent<proto::P15406>(), 1);
    EXPECT_FALSE(isOpen("GuildMemberListUI"));
    receive(proto::U15407{.list = {{.rid = Int64{support::TestClient::kServerId << 6, 30}, .name = "申请者"}}});
    settle();
    EXPECT_TRUE(isOpen("GuildMemberListUI"));
    EXPECT_FALSE(isOpen("GuildMainUI"));

    // A member list that comes while the member page shows rebuilds it at once.
    peer().clearSent();
    receive(proto::U15416{.list = {member(roleVo().id, 3), member(kA, 1)}});
    settle();
    EXPECT_TRUE(isOpen("GuildMemberListUI"));
    // The page already shows, so it does not wait for the applicants a second time.
    EXPECT_FALSE(hasSent<proto::P15406>());
}

TEST_F(GuildCtrlWindow, ChoosingAnotherTabWhileTheMemberPageWaitsKeepsThatTab) {
    openAs(1);
    ctrl().changeTab(2);
    // The members have come, and the page now waits for the applicants alone.
    receive(proto::U15416{.list = {member(roleVo().id, 1)}});
    ctrl().changeTab(3);
    receive(proto::U15401{.list = {{.rank = 1, .gid = kOtherGuild, .name = "天音阁", .lev = 1}}});
    settle();
    // The late answer to the abandoned tab must not pull the player away from the list.
    receive(proto::U15407{});
    settle();
    EXPECT_TRUE(isOpen("GuildListUI"));
    EXPECT_FALSE(isOpen("GuildMemberListUI"));
}

TEST_F(GuildCtrlWindow, AnExpelledPlayersWindowClosesAndItsGuildButtonLosesItsDot) {
    openAs(5);
    // openAs leaves the gift at 0, so the main button's dot is on before the expulsion and its
    // going off can be seen.
    ctrl().checkRedPoint();
    ASSERT_EQ(hudDot, true);
    ASSERT_TRUE(ctrl().viewIsOpen());

    setAttr("guild_id", Int64{});
    settle();
    EXPECT_FALSE(ctrl().viewIsOpen());
    EXPECT_FALSE(isOpen("InterfaceUI"));
    EXPECT_EQ(hudDot, false);
    EXPECT_THAT(ctrl().getMemberList(), IsEmpty());
    EXPECT_EQ(ctrl().getGuildLevel(), 6);
}

}  // namespace
}  // namespace game
