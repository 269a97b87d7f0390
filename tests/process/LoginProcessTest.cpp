#include <chrono>
#include <thread>

#include "devserver/store/Accounts.h"
#include "engine/io/Encoding.h"
#include "engine/ui/TextField.h"
#include "game/base/GameState.h"
#include "game/login/LoginCtrl.h"
#include "native/net/Connection.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

using ProcessLogin = support::LiveScenario;
using native::NetworkStatus;

TEST_F(ProcessLogin, ANewcomerRegistersAndCreatesARoleAndTheNextRunComesStraightBack) {
    playAsNewcomer();
    waitFor("LoadingUI");
    finishLoading();
    const proto::U10014::Role created = LoginCtrl::instance->getData().getRoleList().at(0);
    EXPECT_EQ(created.name, kRoleName);

    shutDown();
    restartServer();
    startClient();
    tap("selectNode");
    EXPECT_THAT(textOf("historyList"), testing::HasSubstr(kRoleName));
    tap("ServerListUI/closeBtn");
    enterServer();
    finishLoading();
    EXPECT_EQ(LoginCtrl::instance->getData().getRoleList().at(0).id, created.id);
}

/// An Android build with a channel's kit, the desktop's stand-in, which signs its account in at the server by itself.
class ProcessKitLogin : public support::LiveScenario {
protected:
    ProcessKitLogin() {
        settings.set("HasSDK", "true");
        settings.set("Kit", "desktop");
        settings.set("KitAccount", "walker");
        settings.set("Platform", "android");
    }

    /// No account screen: the kit signs in by itself, and the title screen follows. The notices show over it when
    /// they come after it.
    void reachTheTitleScreen() {
        launch();
        waitFor("LoginUI/enterGameBtn");
        int frames = 0;
        runUntil([&] { return isOpen("LoginNoticeUI") || ++frames > kNoticeFrames; });
        if (isOpen("LoginNoticeUI")) tap("LoginNoticeUI/closeBtn");
    }

    static constexpr int kNoticeFrames = 90;
};

TEST_F(ProcessKitLogin, TheKitsAccountCreatesARoleAndEntersItAgainOnTheNextRun) {
    reachTheTitleScreen();
    enterServer();
    createRole();
    waitFor("LoadingUI");
    const Int64 created = LoginCtrl::instance->getData().getRoleList().at(0).id;

    shutDown();
    reachTheTitleScreen();
    enterServer();
    finishLoading();
    EXPECT_EQ(LoginCtrl::instance->getData().getRoleList().at(0).id, created);
}

TEST_F(ProcessLogin, AClientThatOnlyNamesAnotherAccountCannotTakeOverItsRole) {
    playAsNewcomer();
    waitFor("LoadingUI");
    const ServerEntry server = *LoginCtrl::instance->getData().getLastServerInfo();
    shutDown();

    // It holds the login key, as every client does, and comes while the account's own login is fresh; it never
    // signed in on the web.
    native::Connection intruder;
    std::vector<proto::AnyMessage> arrived;
    NetworkStatus status{};
    intruder.setListener({.onStatus = [&](NetworkStatus reported) { status = reported; },
                          .onMessage = [&](const proto::AnyMessage& message) { arrived.push_back(message); }});
    const auto runUntil = [&](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && status != NetworkStatus::CONNECT_LOST) {
            if (std::chrono::steady_clock::now() > deadline)
                engine::fail("the game server neither answered nor closed");
            intruder.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };

    intruder.connectServer(server.host, server.port);
    runUntil([&] { return !arrived.empty(); });
    ASSERT_EQ(arrived.at(0).id(), proto::U10002::kName.id);
    const uint32_t now = arrived.at(0).ref().as<proto::U10002>().sys_time;
    const std::string sign = engine::md5(std::to_string(now) + kAccount + settings.get("LoginKey"));
    intruder.sendProto(proto::P10011{.timestamp = now, .user_name = kAccount, .sign = sign});
    intruder.sendProto(proto::P10013{.srv_id = proto::fit(server.srvId)});
    runUntil([&] { return arrived.size() > 1; });

    std::vector<int> ids;
    for (const proto::AnyMessage& message : arrived) ids.push_back(message.id());
    EXPECT_THAT(ids, testing::ElementsAre(proto::U10002::kName.id, proto::U10003::kName.id));
}

TEST_F(ProcessLogin, ARememberedPasswordGoesOnlyToTheServerThatTookIt) {
    // Another server on this machine, which would take the same account and password and so sign the client in.
    const support::TempDir otherData;
    devserver::Accounts(otherData.path() / "accounts.json").setPassword(kAccount, kPassword);
    support::ChildProcess other("quillet-devserver", {"--data-dir", otherData.path()});
    const std::string firstRoot = settings.get("RootURL");
    startClient();
    registerAccount();
    shutDown();

    settings.set("RootURL", other.readLine().value());
    startClient();
    waitFor("AccountUI");
    advance(3);
    EXPECT_TRUE(isOpen("AccountUI"));
    EXPECT_EQ(GameState::instance->getCurStateID(), GameState::State::SDK_LOGIN);
    EXPECT_EQ(find<engine::TextField>("pwdInput").getString(), "");
    EXPECT_THAT(LoginCtrl::instance->getData().getAccountList(), testing::IsEmpty());
    shutDown();

    // Back on the first, it signs in by itself as before.
    settings.set("RootURL", firstRoot);
    startClient();
    EXPECT_TRUE(isShown("LoginUI/enterGameBtn"));
    EXPECT_FALSE(isOpen("AccountUI"));
}

}  // namespace
}  // namespace game
