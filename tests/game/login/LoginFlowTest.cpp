/*
 * Walks a login from sign-in to the world through the states of GameState, with the HTTP client,
 * game server, audio and device played by fakes. The good path is server list, role check,
 * connection, then a chain of packets in which each reply brings out the next request. The other
 * tests break one step, by a bad reply, a refusal, a late or misplaced answer or a restart, and
 * check the state that follows, the message box and whether anything was sent. Replies are held
 * until a test gives them, so the order of calls in a test is the order of events.
 */
#include "data/cfg/MapData.h"
#include "data/map/MapConfig.h"
#include "data/proto/proto_120.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "game/base/Notices.h"
#include "game/login/LoginEvent.h"
#include "game/login/LoginScenario.h"
#include "game/servicemgr/AccountInfo.h"
#include "native/Form.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/FakeHttpClient.h"
#include "sys/AudioManager.h"
#include "sys/Globals.h"

namespace game {
namespace {

using namespace proto;
using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The part of the request that singles out the role check among the HTTP calls.
constexpr const char* kRoleCheck = "act_mod=login_role";

class LoginFlow : public LoginScenario {
protected:
    // The default is evaluated at each call, so it is the last server as known at that moment.
    void clickEnter(ServerEntryPtr server = model().getLastServerInfo()) {
        LoginCtrl::instance->handleClickEnterGameBtn(std::move(server));
        settle();
    }

    void changeState(State next) {
        GameState::instance->changeState(next);
        settle();
    }
};

TEST_F(LoginFlow, ANewAccountCreatesARoleAndPassesTheStatesInOrder) {
    int successes = 0;
    scope.listen(LoginEvent::LoginSuccess, [&] { ++successes; });
    settle();
    EXPECT_EQ(state(), State::SDK_LOGIN);
    signIn();
    EXPECT_EQ(state(), State::GET_SERVER_INFO);
    // The account's id comes as the string "7" and goes out as the number 7 in P10011.
    replyWithServers(Json::Array{listedServer(20005)}, Json::Members{{"cid", "7"}});
    settle();
    EXPECT_EQ(state(), State::SELECT_SERVER);

    // Only the first pair of braces is read: {"ref":1} lets the login go on, and the second
    // object, which would refuse it, is ignored.
    http().reply(kRoleCheck, R"(Notice: x {"ref":1} {"ref":0})");
    clickEnter();
    const auto check = native::Form::decode(*http().requests(kRoleCheck).at(0).body);
    EXPECT_EQ(check.select({"rid", "appid", "openkey"}).encode(), std::string("rid=0&appid=1&openkey=") + kPassword);
    EXPECT_EQ(state(), State::CONNET_SERVER);
    EXPECT_THAT(peer().attempts(), ElementsAre("game.test:9000"));

    peer().accept();
    // This packet brings the server time that the sign in P10011 is made from, so that request
    // cannot go out earlier.
    receive(U10002{.sys_time = 1'700'000'000});
    EXPECT_EQ(state(), State::LOGIN);
    EXPECT_EQ(sent<P10011>().cid, 7);
    EXPECT_EQ(sent<P10011>().sign, engine::md5(std::string("1700000000") + kAccount + settings.get("LoginKey")));

    receive(U10012{});
    EXPECT_EQ(sent<P10013>().srv_id, 20005u);
    // A list without roles leads to the creation of one.
    receive(U10014{});
    EXPECT_EQ(state(), State::CREATE_ROLE);
    LoginCtrl::instance->onReqCreateRole("青丘", 1);
    EXPECT_EQ(sent<P10017>().role_name, "青丘");
    receive(U10018{.str_id = "77"});
    EXPECT_EQ(model().getLastServerInfo()->rid, "77");
    // The new role makes the client ask for the role list again, so there is one request from
    // before and one from now.
    EXPECT_EQ(countSent<P10013>(), 2);

    receive(U10014{.role_list = {{.id = kRoleId}, {.id = {1, 1}}}});
    EXPECT_EQ(state(), State::SELECT_ROLE);
    // The role is requested without a choice by the player, although two are listed.
    EXPECT_EQ(sent<P10019>().role_id, kRoleId);
    receive(U10020{.reg_time = 5});
    EXPECT_EQ(state(), State::LOGIN_SUCCESS);
    EXPECT_EQ(loginAccount.accountInfo.reg_time, 5);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(hasSent<P12004>());
}

TEST_F(LoginFlow, AFailedServerListOffersARetry) {
    // Each case has the HTTP status, the body and the server's own error text. Besides failures
    // and broken JSON, an incomplete reply counts as failed: ref must be the number 1 and not "1",
    // cid must be numeric, and account and all must be there.
    const std::tuple<int, const char*, const char*> cases[] = {
        {502, "", ""},
        {200, "<html>", ""},
        {200, R"({"ref":0,"error":"busy"})", "busy"},
        {200, R"({"ref":"1","cid":0,"account":"a","all":[]})", ""},
        {200, R"({"ref":1,"cid":"x","account":"a","all":[]})", ""},
        {200, R"({"ref":1,"cid":0,"all":[]})", ""},
        {200, R"({"ref":1,"cid":0,"account":"a"})", ""},
    };
    signIn();
    for (const auto& [status, body, error] : cases) {
        http().reply("act_mod=srv_list", body, status);
        settle();
        // Closing the box asks for the list again. Holding that request keeps the old reply from
        // answering it before the next case has set its own.
        http().hold("act_mod=srv_list");
        // The line break is there even when the server gave no text.
        EXPECT_EQ(closeBox(), config::lang[9082] + "\n" + error) << body;
    }
    // An empty list is a valid reply. The choice is reached, but entering then has no server to go
    // to.
    replyWithServers(Json::Array{});
    settle();
    EXPECT_EQ(state(), State::SELECT_SERVER);
    clickEnter();
    EXPECT_EQ(closeBox(), config::lang[9077]);
}

TEST_F(LoginFlow, AClosedServerSaysWhenItOpensUnlessTheAccountIsWhiteListed) {
    // The second argument is the server's state: 4 gives the maintenance text, 5 the advance
    // notice.
    Json closed = listedServer(1, 4);
    closed.set("open_time", 1'709'253'000);  // 1 March, 08:30 at UTC+8
    replyWithServers(Json::Array{closed, listedServer(2, 5)});
    signIn();
    settle();
    const ServerList servers = *model().getAllServerList();

    clickEnter(servers.at(0));
    EXPECT_THAT(closeBox(), HasSubstr("维护,<font color='#97ff69'>3月1日8时30分"));
    clickEnter(servers.at(1));
    EXPECT_THAT(closeBox(), HasSubstr("预告"));
    // A closed server is turned down before the role check is asked for.
    EXPECT_THAT(http().requests(kRoleCheck), IsEmpty());

    model().setIsWhiteList(1);
    http().reply(kRoleCheck, R"({"ref":1})");
    clickEnter(servers.at(0));
    EXPECT_EQ(state(), State::CONNET_SERVER);
}

TEST_F(LoginFlow, ARoleCheckThatFailsLeavesThePlayerAtServerChoice) {
    // Each case has the status, the body and the number of the text expected, where 0 means none.
    // An error number with a text of its own, such as "9014", shows it; 123456 has none and falls
    // back to 9078. The body is cut from the first opening to the first closing brace, so
    // {"x":{},"ref":1} becomes {"x":{} and cannot be read.
    const std::tuple<int, const char*, int> cases[] = {
        {200, R"({"ref":0,"error":"9014"})", 9014},
        {200, R"({"ref":0,"error":123456})", 9078},
        {200, R"({"ref":0})", 9078},
        {500, R"({"ref":1})", 9078},
        {200, "", 9078},
        {200, "no braces", 0},
        {200, R"(} {"ref":1})", 0},
        {200, R"({"x":{},"ref":1})", 0},
    };
    reachServerChoice();
    for (const auto& [status, body, text] : cases) {
        http().reply(kRoleCheck, body, status);
        clickEnter();
        EXPECT_EQ(closeBox(), text ? config::lang[text] : "") << body;
        EXPECT_EQ(state(), State::SELECT_SERVER);
    }
}

TEST_F(LoginFlow, TwoQuickTapsConnectOnceAndARefusalReturnsToServerChoice) {
    reachServerChoice();
    clickEnter();
    // The second tap comes while the role check is still unanswered and must not start another
    // one.
    clickEnter();
    http().reply(kRoleCheck, R"({"ref":1})");
    settle();
    // Entering a different server while connecting is ignored too, so the login data still names
    // the first.
    clickEnter(std::make_shared<ServerEntry>());
    EXPECT_THAT(peer().attempts(), SizeIs(1));
    EXPECT_EQ(LoginCtrl::instance->getLoginServerInfo().srvId, kServerId);

    peer().refuse();
    settle();
    EXPECT_THAT(boxes, SizeIs(1));
    EXPECT_EQ(closeBox(), config::lang[139]);
    EXPECT_EQ(state(), State::SELECT_SERVER);

    connect();
    // Leaving on purpose closes the connection without the box that a refusal brings.
    changeState(State::SELECT_SERVER);
    EXPECT_FALSE(peer().isOpen());
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(LoginFlow, ARefusalLeadsBackEvenWhenAnotherBoxIsInItsWay) {
    // The other box is put up either before the refusal or after it, and one closeBox() has to
    // lead back in both orders.
    for (const bool otherComesFirst : {true, false}) {
        startConnecting();
        if (otherComesFirst) showMessage("other");
        settle();
        peer().refuse();
        settle();
        if (!otherComesFirst) showMessage("other");
        closeBox();
        EXPECT_EQ(state(), State::SELECT_SERVER) << otherComesFirst;
    }
}

TEST_F(LoginFlow, LoginRepliesOutOfTurnChangeNothing) {
    const auto replyOutOfTurn = [this](State expected) {
        // Earlier steps may have sent this request already, so the count is compared with its
        // value before the replies.
        const int asked = countSent<P10013>();
        receive(U10012{});
        receive(U10018{.str_id = "99"});
        receive(U10014{});
        receive(U10014{.role_list = {{.id = kRoleId}}});
        receive(U10020{});
        EXPECT_EQ(state(), expected);
        EXPECT_EQ(countSent<P10013>(), asked);
        EXPECT_NE(LoginCtrl::instance->getLoginServerInfo().rid, "99");
    };
    connect();
    // Goes back to the sign-in after a connection was made, a state in which none of these replies
    // is expected.
    tap("accountBtn");
    replyOutOfTurn(State::SDK_LOGIN);

    reachServerChoice();
    enterWorld();
    // In the world the same replies must not disturb the state either.
    replyOutOfTurn(State::PLAY);
}

TEST_F(LoginFlow, AMapThatCannotBeLoadedIsReportedAndTheNextLoginWorks) {
    constexpr int kAbsentMap = 77;
    constexpr int kDamagedMap = 1002;
    // Puts a broken JSON text in place of the map's file, so this map is found but cannot be read.
    addContent(config::MapConfig::pathOf(kDamagedMap), "{");
    for (const int mapId : {kAbsentMap, kDamagedMap}) {
        logIn();
        receive(roleInfo({{"map_base_id", mapId}}));
        advance(2);
        // Only the damaged map leaves an error behind; for the absent one the box is the only
        // sign.
        EXPECT_THAT(takeErrors(), SizeIs(mapId == kDamagedMap ? 1 : 0));
        EXPECT_EQ(closeBox(), config::lang[3]) << mapId;
        runUntil([] { return state() == State::SDK_LOGIN; });
    }
    // Runs after both failures in the same session, so anything they left behind would show here.
    enterWorld();
    EXPECT_EQ(state(), State::PLAY);
}

TEST_F(LoginFlow, AMapPlaysItsOwnMusicWhenThatIsThereAndElseItsDefault) {
    // Each case has the map's own music, its default and the ending of the path expected.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"battle", "create_role", "res/sounds/battle.mp3"},
        {"absent", "create_role", "res/sounds/create_role.mp3"},
        {"", "", ""},
    };
    enterWorld();
    for (const auto& [own, fallback, played] : cases) {
        // Looked up and changed before the scene is entered again, because the music is chosen on
        // that change.
        config::SceneRow& scene = config::edit(config::MapData).scene[kStartMap];
        scene.music = own;
        scene.def_music = fallback;
        changeScene(kStartMap);
        EXPECT_THAT(audio().music, testing::EndsWith(played));
        // An empty ending fits any path, so the last case is decided by this check: without a
        // default nothing plays.
        EXPECT_EQ(audio().music.empty(), scene.def_music.empty());
    }
}

TEST_F(LoginFlow, TheMusicThatTheMapsNameIsShipped) {
    // Goes through the real map table: a map may name no music, but a name it gives must lead to a
    // file.
    for (const auto& [mapId, scene] : config::MapData.scene) {
        for (const std::string& music : {scene.music, scene.def_music}) {
            EXPECT_TRUE(music.empty() || engine::Files::instance->exists(sys::AudioManager::getMusicPath(music)))
                << mapId << " " << music;
        }
    }
}

TEST_F(LoginFlow, ALateRoleCheckDoesNotConnectEvenWhenServerChoiceIsBack) {
    reachServerChoice();
    clickEnter();
    changeState(State::SDK_LOGIN);
    // The state returns to server choice without a new tap, so the state alone cannot tell that
    // the reply below belongs to an abandoned attempt.
    runUntil([] { return state() == State::SELECT_SERVER; });
    http().reply(kRoleCheck, R"({"ref":1})");
    settle();
    EXPECT_THAT(peer().attempts(), IsEmpty());
}

TEST_F(LoginFlow, ARestartRebuildsTheControllersOnceInTheNextFrame) {
    logIn();
    GameState::instance->changeState(State::RESTART);
    // Both changes fall in one frame. The controllers are gone at once and are built again only in
    // the next tick, so LoginCtrl::instance is null in between.
    GameState::instance->changeState(State::RESTART);
    EXPECT_FALSE(LoginCtrl::instance);
    EXPECT_FALSE(peer().isOpen());
    EXPECT_FALSE(loginAccount.accountInfo.isLogin);

    tick();
    EXPECT_TRUE(LoginCtrl::instance);
    settle();
    EXPECT_EQ(state(), State::SDK_LOGIN);
    // The account's name outlasts the restart, though the login itself does not.
    EXPECT_EQ(model().getLoginAccount(), kAccount);
    // One request from the first start and one from the restart; rebuilding twice would make
    // three.
    EXPECT_THAT(http().requests("act_mod=notice"), SizeIs(2));
}

TEST_F(LoginFlow, ARestartThatFindsNewerResourcesAsksToQuit) {
    globals.localResVersion = 9;
    globals.versionUrl = "http://cdn.test/version.data";
    // Local resources are at 9. The equal 9 and the unreadable "soon" change nothing, while "10"
    // counts as newer although it comes as a string: the comparison is by number, since as text
    // "10" would sort before "9".
    for (const std::string version : {"9", "\"soon\"", "\"10\""}) {
        http().reply("version.data", R"({"version":)" + version + "}");
        changeState(State::RESTART);
        const bool isNewer = version == "\"10\"";
        EXPECT_EQ(closeBox(), isNewer ? config::lang[9081] : "");
        EXPECT_EQ(device().isQuitRequested(), isNewer);
    }
}

}  // namespace
}  // namespace game
