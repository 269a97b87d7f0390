/*
 * Plays the login through its screens, from registration and sign-in to the choice of a server and
 * the creation of a role. Tests type and tap by node name, while the fake HTTP client answers the
 * web requests and the peer plays the game server. They then check the texts shown, the windows
 * open and the messages sent. A web reply is often set before the tap that asks for it, since one
 * tap can lead through several requests. LoginThroughTheKit runs the same fixture with a channel's
 * kit switched on.
 */
#include "data/proto/proto_120.h"
#include "engine/base/Random.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "game/guide/GuideCtrl.h"
#include "game/login/LoginRules.h"
#include "game/login/LoginScenario.h"
#include "game/login/LoginView.h"
#include "game/servicemgr/AccountInfo.h"
#include "native/Bridge.h"
#include "native/Form.h"
#include "native/kit/DesktopKit.h"
#include "support/FakeHttpClient.h"
#include "util/layout/Layout.h"

namespace game {
namespace {

using namespace proto;
using config::lang;
using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSignIn = "act_mod=login";

class LoginScreens : public LoginScenario {
protected:
    // The boot leaves work pending; settling it lets each test begin with the login screen at
    // rest.
    void SetUp() override {
        LoginScenario::SetUp();
        settle();
    }

    // Serves signing in and registering alike, because both screens name their inputs the same.
    void submit(const char* button, std::string_view name, std::string_view password) {
        type("nameInput", name);
        type("pwdInput", password);
        tap(button);
    }

    // Searches the whole screen, since these notices are not message boxes that closeBox() could
    // answer. The last argument bounds the wait.
    void waitForNotice(int textId) {
        runUntil([&] { return screenText().find(lang[textId]) != std::string::npos; }, 1);
    }

    // Both answers carry default values, and after the second the client stands at role creation.
    // The messages a test sends from there can be read with sent().
    void reachRoleCreation() {
        connect();
        receive(U10012{});
        receive(U10014{});
    }
};

TEST_F(LoginScreens, EachBadRegistrationGetsItsOwnTextAndAGoodOneSignsIn) {
    // This tap opens the register screen; on it, the button of the same name submits.
    tap("registerBtn");
    // The name abcde is one letter short, as abcdef passes in the next case. The Chinese name has
    // two characters but six bytes, and gets its own text instead of the one for a short name.
    for (const auto& [name, password, text] : {std::tuple{"abcde", "secret", 9060},
                                               {"abcdef", "12345", 9062},
                                               {"名字", "secret", 9079},
                                               {"ab_def", "sec ret", 9080}}) {
        submit("registerBtn", name, password);
        EXPECT_EQ(closeBox(), lang[text]);
    }
    EXPECT_THAT(http().requests("act_mod=register"), IsEmpty());

    // Fills in a name and a password that pass the checks, so the failures below come from the
    // replies alone.
    tap("randomBtn");
    const std::string name = textOf("nameInput");
    // An error code with a text adds it to the general one, -1 adds nothing, and a reply that is
    // not JSON gets a text of its own.
    for (const auto& [reply, text] : {std::pair{R"({"ref":0,"error":9012})", lang[9071] + lang[9012]},
                                      {R"({"ref":0,"error":-1})", lang[9071]},
                                      {"<html>", lang[9072]}}) {
        http().reply("act_mod=register", reply);
        tap("registerBtn");
        EXPECT_EQ(closeBox(), text);
    }
    // A registration that succeeds signs in without another tap, so both replies must be ready
    // before this one.
    http().reply("act_mod=register", R"({"ref":1})");
    http().reply(kSignIn, R"({"ref":1})");
    tap("registerBtn");
    runUntil([] { return state() == State::GET_SERVER_INFO; });
    EXPECT_THAT(model().getAccountList(), ElementsAre(name));
    // The password must not stay behind in the account info once the sign-in is through.
    EXPECT_THAT(loginAccount.accountInfo.regPwd, IsEmpty());
}

TEST_F(LoginScreens, MadeUpPasswordsAreLongAndOweNothingToTheGamesSeed) {
    tap("registerBtn");
    std::set<std::string> passwords;
    for (int i = 0; i < 2; ++i) {
        // Both rounds start from the same seed, so passwords drawn from engine::Random would be
        // equal and the set would end with one entry instead of two.
        engine::Random::instance->seed(7);
        tap("randomBtn");
        // Asks the field itself, because textOf() gives what is shown, which is a mask for a
        // hidden password.
        const std::string password = find<engine::TextField>("pwdInput").getString();
        EXPECT_GE(password.size(), 12u);
        EXPECT_TRUE(std::ranges::all_of(password, [](unsigned char c) { return std::isalnum(c); })) << password;
        EXPECT_EQ(findRegistrationFault({textOf("nameInput"), password}), std::nullopt);
        passwords.insert(password);
    }
    EXPECT_EQ(passwords.size(), 2u);
}

TEST_F(LoginScreens, EveryPasswordFieldTakesTheLongestPasswordThatRegistrationTakes) {
    const std::string longest(35, 'p');
    // The two conditions pin the limit at exactly 35. If the rule changes, the test stops here
    // instead of trying the fields with a length that no longer matters.
    ASSERT_EQ(findRegistrationFault({"tester", longest}), std::nullopt);
    ASSERT_NE(findRegistrationFault({"tester", longest + "p"}), std::nullopt);
    type("pwdInput", longest);
    EXPECT_EQ(find<engine::TextField>("pwdInput").getString(), longest);
    tap("passwordLink");
    for (const char* field : {"pOldPassInput", "pNewPassInput", "pNewPassInput2"}) {
        type(field, longest);
        EXPECT_EQ(find<engine::TextField>(field).getString(), longest) << field;
    }
    tap("registerBtn_1");
    tap("registerBtn");
    type("pwdInput", longest);
    EXPECT_EQ(find<engine::TextField>("pwdInput").getString(), longest);
}

TEST_F(LoginScreens, SigningInRefusesABlankNameReportsFailuresAndTrimsTheName) {
    // Three blanks trim to an empty name, which is refused before a request goes out.
    submit("loginBtn", "   ", "secret");
    waitForNotice(140);
    EXPECT_THAT(http().requests(kSignIn), IsEmpty());

    // A connection that fails and a login that the service turns down have different texts; the
    // second also gives the cause.
    http().refuse(kSignIn);
    submit("loginBtn", " tester ", "secret");
    EXPECT_EQ(closeBox(), lang[9065]);
    http().reply(kSignIn, R"({"ref":0,"error":9014})");
    // The inputs keep their contents after a failure, so the login can be repeated without typing.
    tap("loginBtn");
    EXPECT_EQ(closeBox(), lang[9064] + lang[9014]);

    // What is shown is a mask until the eye button uncovers the password.
    EXPECT_EQ(textOf("pwdInput"), "xxxxxx");
    tap("eyeCloseBtn");
    EXPECT_EQ(textOf("pwdInput"), "secret");

    // The reply counts although the player has gone on to the register screen.
    http().hold(kSignIn);
    tap("loginBtn");
    tap("registerBtn");
    http().reply(kSignIn, R"({"ref":1})");
    settle();
    // The name was typed with a blank on either side and is remembered without them.
    EXPECT_THAT(model().getAccountList(), ElementsAre("tester"));
}

TEST_F(LoginScreens, SavedAccountsAreChosenAndForgottenAfterTheAccountButton) {
    // Saved before the login, so that the login's own account takes row 0 and this one row 1.
    model().setAccountPwd("earlier", "its own");
    reachServerChoice();
    tap("accountBtn");
    EXPECT_EQ(textOf("nameInput"), kAccount);
    // The password is remembered, yet going back must not sign in by itself, or the player would
    // be carried past the screen just asked for.
    EXPECT_THAT(http().requests(kSignIn), IsEmpty());

    tap("popListBtn");
    tap("nameList/1/block");
    EXPECT_EQ(textOf("nameInput"), "earlier");
    tap("popListBtn");
    shot("SavedAccounts");
    // Forgetting the account that is in the input brings back the one still saved; forgetting that
    // too leaves the prompt and closes the list.
    tap("nameList/1/deleteBtn");
    EXPECT_EQ(textOf("nameInput"), kAccount);
    tap("nameList/0/deleteBtn");
    EXPECT_EQ(textOf("nameInput"), lang[9052]);
    EXPECT_FALSE(isShown("nameList"));
}

TEST_F(LoginScreens, TheAccountButtonHidesTheButtonsThatTheAccountScreenCovers) {
    reachServerChoice();
    tap("accountBtn");
    EXPECT_FALSE(isShown("noticeBtn"));
    EXPECT_FALSE(isShown("accountBtn"));

    http().reply(kSignIn, R"({"ref":1})");
    replyWithServers(Json::Array{listedServer(kServerId)});
    submit("loginBtn", kAccount, kPassword);
    // A new login takes the account screen away and brings the buttons back, still working.
    runUntil([&] { return isShown("noticeBtn"); }, 2);
    tap("noticeBtn");
    EXPECT_TRUE(isOpen("LoginNoticeUI"));
}

TEST_F(LoginScreens, TheLoginsProofAndTheRoleChecksTicketStandInForThePasswordAndTheBareLoginKey) {
    // The openkey of this reply is what the later requests must carry.
    http().reply(kSignIn, R"({"ref":1,"openkey":"proof"})");
    replyWithServers(Json::Array{listedServer(kServerId)});
    submit("loginBtn", kAccount, kPassword);
    runUntil([] { return state() == State::SELECT_SERVER; });
    http().reply("act_mod=login_role", R"({"ref":1,"ticket":"once"})");
    tap("LoginUI/enterGameBtn");
    // Both requests that follow the sign-in prove themselves with the openkey, and the password
    // appears nowhere in their forms.
    for (const char* action : {"act_mod=srv_list", "act_mod=login_role"}) {
        const native::Form form = native::Form::decode(*http().requests(action).at(0).body);
        EXPECT_EQ(form.get("openkey"), "proof") << action;
        EXPECT_THAT(form.encode(), testing::Not(testing::HasSubstr(kPassword))) << action;
    }

    peer().accept();
    // The time in this message goes into the sign, so it must arrive before P10011 can be checked.
    receive(U10002{.sys_time = 1'700'000'000});
    const std::string key = settings.get("LoginKey");
    // The order matters to the hash: server time, account, login key and last the ticket from the
    // role check.
    EXPECT_EQ(sent<P10011>().sign, engine::md5(std::string("1700000000") + kAccount + key + "once"));
}

TEST_F(LoginScreens, APasswordChangesOnlyWhenTheNewOneIsTypedTwiceAlike) {
    tap("passwordLink");
    type("pNameInput", kAccount);
    type("pOldPassInput", kPassword);
    type("pNewPassInput", "better");
    // Differs from the first by one letter, which is enough to stop the change before a request is
    // sent.
    type("pNewPassInput2", "bettor");
    shot("PasswordChange");
    tap("loginBtn_0");
    waitForNotice(9006);
    EXPECT_THAT(http().requests("act_mod=password"), IsEmpty());

    type("pNewPassInput2", "better");
    // A refusal that names its cause says it: a new password that is too long is no wrong old one.
    for (const auto& [reply, text, staysOpen] : {std::tuple{R"({"ref":0,"error":9062})", 9062, true},
                                                 {R"({"ref":0})", 9014, true},
                                                 {R"({"ref":1})", 73, false}}) {
        // The panel stays open with its inputs after a refusal, so the next round needs just
        // another tap. A refusal without a code is shown as 9014, and success closes the panel.
        http().reply("act_mod=password", reply);
        tap("loginBtn_0");
        waitForNotice(text);
        EXPECT_EQ(isShown("passWorldNode"), staysOpen) << reply;
        if (text == 9062) {
            EXPECT_THAT(screenText(), testing::Not(testing::HasSubstr(lang[9014])));
        }
    }
}

// The remembered password, which fills the account screen and signs in by itself, is the new one once a change has
// gone through, kept where it was among the others and sealed as a login keeps it; an account that the device does
// not remember is not remembered for a change.
TEST_F(LoginScreens, AChangedPasswordIsRememberedInPlaceOfTheOldOne) {
    // Saved first, so it stands behind the other account. Saving it anew with setAccountPwd()
    // would bring it to the front; the change must leave it second.
    model().setAccountPwd(kAccount, kPassword);
    model().setAccountPwd("other", "theirs");
    type("nameInput", kAccount);
    type("pwdInput", kPassword);
    http().reply("act_mod=password", R"({"ref":1})");
    // The second account goes through the same successful change but was never saved, and must not
    // turn up in the list.
    for (const char* account : {kAccount, "stranger"}) {
        tap("passwordLink");
        type("pNameInput", account);
        type("pOldPassInput", kPassword);
        type("pNewPassInput", "better");
        type("pNewPassInput2", "better");
        tap("loginBtn_0");
        waitForNotice(73);
    }
    // The account screen's own input follows the change too, or the next login would send the old
    // password.
    EXPECT_EQ(find<engine::TextField>("pwdInput").getString(), "better");
    // Reads the accounts from storage, so a change made in the running model alone would fail
    // here.
    const LoginModel next;
    EXPECT_THAT(next.getAccountList(), ElementsAre("other", kAccount));
    EXPECT_EQ(next.getPwdByAccount(kAccount), "better");
    EXPECT_EQ(next.getPwdByAccount("other"), "theirs");
    EXPECT_EQ(next.getPwdByAccount("stranger"), std::nullopt);
    EXPECT_THAT(engine::UserDefault::instance->getStringForKey("GACOUNT"), testing::Not(testing::HasSubstr("better")));
}

TEST_F(LoginScreens, TheSettingsChooseTheWaysToSignIn) {
    // Each row names exactly the panels to be seen; one that its text leaves out must be hidden.
    for (const auto& [mode, package, shown] : {std::tuple{"1", "", "qqwxPanel"},
                                               {"2", "org.quillet.partner", "loginPanel"},
                                               {"2", "", "loginPanel facebookPanel"}}) {
        settings.set("ShowSDKLoginView", mode);
        settings.set("androidPackageName", package);
        // Ends the recording of boxes that SetUp() began before the client starts anew. Calls of
        // closeBox() do not depend on it, since they read the open window.
        scope.end();
        boot();
        settle();
        shot(shown);
        for (const char* panel : {"loginPanel", "facebookPanel", "qqwxPanel"}) {
            EXPECT_EQ(isShown(panel), std::string_view(shown).find(panel) != std::string_view::npos) << shown << panel;
        }
    }
}

TEST_F(LoginScreens, NoticesOpenByThemselvesInTheOrderOfTheirTypes) {
    // The types mix numbers and text and must sort as numbers, 1, 2, 10; as text, 10 would come
    // before 2. The first notice has no content.
    http().reply("act_mod=notice", R"({"ref":1,"list":[{"type":10,"tips":"空白"},
        {"type":"2","tips":"维护","content":"明日维护"},{"type":1,"tips":"开服","content":"欢迎"}]})");
    settle();
    EXPECT_EQ(textOf("tabList"), "开服|维护|空白");
    EXPECT_EQ(textOf("ScrollView"), "欢迎");
    tap("tabList/1");
    // The tab without content leaves the text of the tab before it standing.
    tap("tabList/2");
    EXPECT_EQ(textOf("ScrollView"), "明日维护");
    tap("closeBtn");

    reachServerChoice();
    tap("noticeBtn");
    // Opened again, the board starts from its first tab and not from the one last seen.
    EXPECT_EQ(textOf("ScrollView"), "欢迎");
}

TEST_F(LoginScreens, ABoardOpenedBeforeTheNoticesComeShowsThemOnArrival) {
    reachServerChoice();
    tap("noticeBtn");
    // No reply has been set yet, so the board opens empty and must fill without being opened
    // again.
    EXPECT_EQ(textOf("tabList"), "");
    http().reply("act_mod=notice", R"({"ref":1,"list":[{"type":1,"tips":"开服","content":"欢迎"}]})");
    settle();
    EXPECT_EQ(textOf("tabList"), "开服");
    EXPECT_EQ(textOf("ScrollView"), "欢迎");
}

TEST_F(LoginScreens, NoticesMayArriveBeforeTheLoginScreenShowsButNotAfterItHasClosed) {
    // The login screen closes while the request for notices is still unanswered, so the reply
    // below comes too late to open the board.
    logIn();
    http().reply("act_mod=notice", R"({"ref":1,"list":[]})");
    settle();
    EXPECT_FALSE(isOpen("LoginNoticeUI"));

    scope.end();
    boot();
    // Checked without settling first: with the notices there before the screen, the board stands
    // as soon as the boot is over.
    EXPECT_TRUE(isOpen("LoginNoticeUI"));
}

TEST_F(LoginScreens, ComingBackFromRoleCreationRestoresTabRowAndScroll) {
    Json::Array all;
    // The statuses run from 2 to 8. None is 1, so no server is recommended or chosen beforehand,
    // and entering is refused.
    for (int id = 10001; id <= 10120; ++id) all.push_back(listedServer(id, 2 + id % 7));  // some have no picture
    replyWithServers(all);
    signIn();
    runUntil([] { return state() == State::SELECT_SERVER; });
    tap("LoginUI/enterGameBtn");
    EXPECT_EQ(closeBox(), lang[9077]);

    tap("selectNode");
    EXPECT_EQ(textOf("serverGroupList"), "最近登录|101-150服|51-100服|1-50服");
    tap("serverGroupList/1");
    tap("serverList/0/normalImg");
    // Changing the group drops the server picked in the group before, so entering is refused
    // again.
    tap("serverGroupList/2");
    tap("ServerListUI/enterGameBtn");
    EXPECT_EQ(closeBox(), lang[9067]);

    find<engine::ListView>("serverList").jumpToItem(21, {0, 1}, {0, 1});
    // Taken far down the list, so that a list merely built anew could not match it by chance.
    const engine::Vec2 scrolled = find<engine::ListView>("serverList").getScrollOffset();
    tap("serverList/22/normalImg");
    http().reply("act_mod=login_role", R"({"ref":1})");
    tap("ServerListUI/enterGameBtn");
    reachRoleCreation();
    // The group 51-100 starts with 10100, so row 22 is 10078.
    EXPECT_EQ(sent<P10013>().srv_id, 10078u);
    EXPECT_FALSE(isOpen("ServerListUI"));

    tap("returnBtn");
    EXPECT_TRUE(isShown("serverGroupList/2/bgSelect"));
    EXPECT_TRUE(isShown("serverList/22/selectImg"));
    EXPECT_EQ(find<engine::ListView>("serverList").getScrollOffset(), scrolled);

    // Closing the list by hand, unlike returning from role creation, forgets group, row and
    // scroll.
    tap("ServerListUI/closeBtn");
    tap("selectNode");
    EXPECT_TRUE(isShown("serverGroupList/0/bgSelect"));
    tap("serverGroupList/2");
    find<engine::ListView>("serverList").jumpToItem(21, {0, 1}, {0, 1});
    EXPECT_FALSE(isShown("serverList/22/selectImg"));
}

TEST_F(LoginScreens, ARoleNameIsProposedForEachSexAndCheckedBeforeItIsSent) {
    reachRoleCreation();
    for (const auto& [button, sex, figure] : {std::tuple{"womanNormalBtn", 0, "nv"}, {"manNormalBtn", 1, "nan"}}) {
        // A sex that is chosen from the start may have no button to tap; its request for a name
        // must then have gone out already.
        if (isShown(button)) tap(button);
        EXPECT_EQ(sent<P10015>().sex, sex);
        receive(U10016{.role_name = "沈长风"});
        EXPECT_TRUE(isShown(figure));
        advance(1.5);
        shot(figure);
    }
    EXPECT_EQ(textOf("nameInput"), "沈长风");

    // Nothing but blanks, a blank inside the name, and a name posing as an administrator.
    for (const auto& [name, text] : {std::pair{"  ", 9083}, {"青 丘", 9084}, {"我是管理员", 9085}}) {
        type("nameInput", name);
        tap("createBtn");
        EXPECT_EQ(closeBox(), lang[text]);
    }
    EXPECT_FALSE(hasSent<P10017>());
    // Blanks around the name are cut off, while the one inside was refused above.
    type("nameInput", " 青丘 ");
    tap("createBtn");
    EXPECT_EQ(sent<P10017>().role_name, "青丘");
    // Holds as soon as the request is out; the server has not answered yet.
    EXPECT_TRUE(GuideCtrl::instance->isCreateRole());

    // The server list was never open on the way here, so going back must not bring it up.
    tap("returnBtn");
    EXPECT_FALSE(isOpen("ServerListUI"));
}

TEST_F(LoginScreens, OnlyTwoChannelsShowTheLicenceLine) {
    for (const auto& [channel, shown] : {std::pair{"11", true}, {"14", true}, {"10", false}}) {
        settings.set("ReleasePlatformID", channel);
        scope.end();
        boot();
        reachServerChoice();
        EXPECT_EQ(textOf("zrTxt"), shown ? lang[9235] : "") << channel;
        shot(fmt::format("Licence{}", channel));
    }
}

TEST_F(LoginScreens, ClearingDownloadsDeletesNothingOutsideTheStore) {
    namespace fs = std::filesystem;
    const fs::path store = native::Bridge::instance->getFullStorePath();
    const support::TempDir elsewhere;
    // One file outside the store and two inside, of which chat must stay and filesJM.data must go.
    for (const fs::path& file : {elsewhere.path() / "kept", store / "filesJM.data", store / "chat"}) {
        engine::writeFileAtomically(file, "x");
    }
    // Makes src in the store a link to the outside folder. Clearing must remove the link itself;
    // following it would delete the file kept there.
    fs::create_directory_symlink(elsewhere.path(), store / "src");

    reachServerChoice();
    tap("cleanBtn");
    tap("sureBtn");
    EXPECT_EQ(closeBox(), lang[77]);
    EXPECT_FALSE(fs::exists(store / "src") || fs::exists(store / "filesJM.data"));
    EXPECT_TRUE(fs::exists(elsewhere.path() / "kept") && fs::exists(store / "chat"));
}

using LoginLayout = support::Booted;

TEST_F(LoginLayout, EverySheetOfTheTitleScreenIsDecodedAheadByTheStart) {
    // Goes by the layout's own textures, so a sheet added to the layout but not to kSheets fails
    // here.
    for (const std::string& sheet : util::Layouts::instance->get(LoginView::kLayout).getTextures()) {
        EXPECT_THAT(LoginView::kSheets, testing::Contains(sheet));
    }
}

/// The store's Android edition, with the account's login beside the Facebook one, against the desktop's stand-in for
/// the channel's kit, which here answers nothing.
class LoginThroughTheKit : public LoginScreens {
protected:
    void SetUp() override {
        // The settings must be in place before the base SetUp(), which boots the client that reads
        // them.
        for (const auto& [key, value] :
             {std::pair{"HasSDK", "true"}, {"Platform", "android"}, {"Kit", "desktop"}, {"ShowSDKLoginView", "2"}}) {
            settings.set(key, value);
        }
        LoginScreens::SetUp();
        for (const char* method : {"sdkLogin", "sdkLogout"}) {
            kit().answer(method, [](const native::KitArg&) { return std::nullopt; });
        }
    }

    // The cast is to a reference, so it throws if the kit in use is not the desktop's.
    static native::DesktopKit& kit() { return dynamic_cast<native::DesktopKit&>(*native::Kit::instance); }
};

TEST_F(LoginThroughTheKit, TheScreensLogInAndOutThroughTheKitAndAnAccountsLoginSendsThePriceList) {
    advance(1.5);  // a channel's button answers at most once a second
    tap("facebookBtn");
    const auto logins = kit().callsOf("sdkLogin");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].text(), "facebook");

    // Forgets the calls of the Facebook login, so that the counts below belong to the account's
    // login.
    kit().clearCalls();
    http().reply(kSignIn, R"({"ref":1})");
    replyWithServers(Json::Array{listedServer(kServerId)});
    submit("loginBtn", kAccount, kPassword);
    // The price list is asked for with the sign-in, before a server is chosen.
    EXPECT_EQ(kit().callsOf("initSkuList").size(), 1u);
    runUntil([] { return state() == State::SELECT_SERVER; });

    EXPECT_THAT(kit().callsOf("sdkLogout"), IsEmpty());
    tap("accountBtn");
    EXPECT_EQ(kit().callsOf("sdkLogout").size(), 1u);
    EXPECT_EQ(state(), State::SDK_LOGIN);
}

TEST_F(LoginThroughTheKit, ANewRoleIsReportedToTheKitWithItsServer) {
    reachRoleCreation();
    type("nameInput", "青丘");
    tap("createBtn");
    // Creating is so far just a request; the report waits for the server's reply, which brings the
    // time and the id it needs.
    EXPECT_THAT(kit().callsOf("sdkCreateRoleInfo"), IsEmpty());
    receive(U10018{.reg_time = 1'700'000'000, .str_id = "r-7"});
    const auto reports = kit().callsOf("sdkCreateRoleInfo");
    ASSERT_EQ(reports.size(), 1u);
    // The second field is the server's id, and the last two are taken from U10018.
    EXPECT_EQ(reports[0].text(), fmt::format("s1.青丘,{},青丘烟雨,1700000000,r-7", kServerId));
}

TEST_F(LoginThroughTheKit, TheRoleThatEntersTheGameIsReportedToTheKit) {
    reachRoleCreation();
    type("nameInput", "青丘");
    tap("createBtn");
    receive(U10018{.reg_time = 1'700'000'000, .str_id = "r-7"});
    EXPECT_THAT(kit().callsOf("sdkLoginRoleInfo"), IsEmpty());
    // The new role alone does not count as entering; the report follows the role's own data, and
    // goes out once.
    receive(roleInfo());
    EXPECT_EQ(kit().callsOf("sdkLoginRoleInfo").size(), 1u);
}

}  // namespace
}  // namespace game
