#include "support/LiveScenario.h"

#include "engine/ui/TextField.h"
#include "game/login/LoginCtrl.h"

namespace support {

LiveScenario::LiveScenario(std::vector<std::string> serverOptions)
    : Scenario(Network::Real), _serverOptions(std::move(serverOptions)) {
    _serverOptions.insert(_serverOptions.end(), {"--data-dir", _serverData.path()});
    startServer();
}

void LiveScenario::startServer() {
    _server.emplace("quillet-devserver", _serverOptions);
    settings.set("RootURL", _server->readLine().value());
}

void LiveScenario::restartServer() {
    EXPECT_EQ(_server->terminate(), 0);
    startServer();
}

void LiveScenario::waitFor(std::string_view path) {
    runUntil([&] { return isShown(path); });
    settle();
}

void LiveScenario::startClient() {
    launch();
    waitFor("LoginNoticeUI");
    // A saved account signs in behind the notices, and the waiting ring would take the tap.
    if (!game::LoginCtrl::instance->getData().getAccountList().empty()) waitFor("LoginUI/enterGameBtn");
    tap("LoginNoticeUI/closeBtn");
}

void LiveScenario::registerAccount(std::string_view name, std::string_view password) {
    waitFor("AccountUI");
    tap("registerBtn");
    type("nameInput", name);
    type("pwdInput", password);
    tap("registerBtn");
    waitFor("LoginUI/enterGameBtn");
}

void LiveScenario::enterServer() {
    waitFor("LoginUI/enterGameBtn");
    tap("LoginUI/enterGameBtn");
}

void LiveScenario::createRole(std::string_view name) {
    waitFor("CreateRoleUI");
    // The server's proposal would overwrite what is typed before it.
    runUntil([this] { return !find<engine::TextField>("nameInput").getString().empty(); });
    type("nameInput", name);
    tap("createBtn");
    runUntil([] { return !isOpen("LoginUI"); });
}

void LiveScenario::playAsNewcomer() {
    startClient();
    registerAccount();
    enterServer();
    createRole();
}

}  // namespace support
