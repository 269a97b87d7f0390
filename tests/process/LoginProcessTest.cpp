#include <chrono>
#include <thread>

#include "engine/io/Encoding.h"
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

}  // namespace
}  // namespace game
