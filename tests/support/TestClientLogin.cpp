// The short way through the login, for scenarios that are about something else. It bypasses the login screens.
#include "engine/io/Json.h"
#include "game/base/GameState.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/servicemgr/AccountInfo.h"
#include "support/FakeHttpClient.h"
#include "support/TestClient.h"
#include "sys/Globals.h"

namespace support {
namespace {

using engine::Json;
using game::GameState;
using State = GameState::State;

// Captures the state by value, as the function outlives this call, and reads `GameState::instance`
// anew at each check.
std::function<bool()> reaching(State state) {
    return [state] { return GameState::instance->isIn(state); };
}

}  // namespace

Json TestClient::listedServer(int srvId, int status) {
    return Json::Members{{"srv_id", srvId}, {"name", "青丘烟雨"},           {"host", "game.test"},
                         {"port", 9000},    {"open_time", kServerOpenTime}, {"status", status}};
}

void TestClient::replyWithServers(const Json& all) {
    replyWithServers(all, {});
}

void TestClient::replyWithServers(const Json& all, const Json& moreMembers) {
    Json reply = Json::Members{{"ref", 1}, {"cid", game::globals.CID}, {"account", kAccount}, {"all", all}};
    if (!moreMembers.isNull()) {
        for (const auto& [key, value] : moreMembers.asObject()) reply.set(key, value);
    }
    http().reply("act_mod=srv_list", reply.dump());
}

void TestClient::signIn() {
    runUntil(reaching(State::SDK_LOGIN));
    // Stands in for the login screen: the account is filled in before the event fires, so that its
    // listeners find it complete.
    game::AccountInfo& info = game::loginAccount.accountInfo;
    info.account = kAccount;
    info.pwd = kPassword;
    info.isLogin = true;
    sys::fire(game::LoginEvent::ACCOUNT_LOGIN_STATUS);
    settle();
}

void TestClient::reachServerChoice() {
    // Scripted before signing in, because that is when the client asks for the list.
    replyWithServers(Json::Array{listedServer(kServerId)});
    signIn();
    runUntil(reaching(State::SELECT_SERVER));
}

void TestClient::startConnecting() {
    if (!GameState::instance->isIn(State::SELECT_SERVER)) reachServerChoice();
    // The reply has to be ready before the click below, which sets off the request.
    http().reply("act_mod=login_role", R"({"ref":1})");
    game::LoginCtrl& login = *game::LoginCtrl::instance;
    login.handleClickEnterGameBtn(login.getData().getLastServerInfo());
    runUntil(reaching(State::CONNET_SERVER));
}

void TestClient::connect() {
    // Picks up wherever the connection stands: with no attempt it starts one, a waiting attempt is
    // accepted, and on an open stream only the message below is sent.
    if (!peer().isConnecting() && !peer().isOpen()) startConnecting();
    if (peer().isConnecting()) peer().accept();
    // The server's time is taken from the virtual clock, so that both ends agree on it.
    receive(proto::U10002{.sys_time = proto::fit(clock().wallSeconds()), .open_time = kServerOpenTime});
}

// Each message settles before the next is sent, so the client handles them in the order given
// here. The state is awaited last, as it may take more frames than one settling.
void TestClient::logIn() {
    connect();
    receive(proto::U10012{});
    // The one role has the id that `roleInfo` uses later, so the role that enters the world is the
    // one that logged in.
    receive(proto::U10014{.role_list = {{.id = kRoleId, .name = kRoleName, .lev = 1}}});
    receive(proto::U10020{.reg_time = kServerOpenTime});
    runUntil(reaching(State::LOGIN_SUCCESS));
}

}  // namespace support
