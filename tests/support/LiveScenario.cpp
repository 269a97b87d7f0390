#include "support/LiveScenario.h"

#include <csignal>

#include "engine/app/Scheduler.h"
#include "engine/ui/TextField.h"
#include "game/guide/GuideArrow.h"
#include "game/guide/GuideCtrl.h"
#include "game/login/LoginCtrl.h"

namespace support {
namespace {

/// The buttons of the showcases of a new function, in the order that a player would choose them.
constexpr const char* kShowcaseButtons[] = {"FuncOpenUI/receiveButton", "FuncOpenUI/dressButton",
                                            "FuncOpenUI/useButton", "FuncOpenUI/checkButton"};

}  // namespace

LiveScenario::LiveScenario(std::vector<std::string> serverOptions)
    : Scenario(Network::Real), _serverOptions(std::move(serverOptions)) {
    _serverOptions.insert(_serverOptions.end(), {"--data-dir", _serverData.path()});
    startServer();
}

void LiveScenario::startServer(std::vector<std::string> moreOptions) {
    moreOptions.insert(moreOptions.begin(), _serverOptions.begin(), _serverOptions.end());
    _server.emplace("quillet-devserver", moreOptions);
    const std::optional<std::string> rootUrl = _server->readLine();
    if (!rootUrl) engine::fail("the development server ended with {}", _server->wait());
    settings.set("RootURL", *rootUrl);
}

void LiveScenario::restartServer(const std::function<void()>& whileDown) {
    EXPECT_EQ(_server->terminate(), 0);
    if (whileDown) whileDown();
    startServer();
}

void LiveScenario::cutServer() {
    EXPECT_EQ(_server->kill(), 128 + SIGKILL);
}

void LiveScenario::bringServerBack() {
    // The web port is in the root address; the game's came with the server list.
    const std::string rootUrl = settings.get("RootURL");
    const std::string_view afterHost = std::string_view(rootUrl).substr(rootUrl.rfind(':') + 1);
    const std::string webPort(afterHost.substr(0, afterHost.find('/')));
    const game::ServerEntryPtr& server = game::LoginCtrl::instance->getData().getLastServerInfo();
    if (!server) engine::fail("the client has not chosen a server");
    startServer({"--port", std::to_string(server->port), "--web-port", webPort});
}

void LiveScenario::waitFor(std::string_view path) {
    runUntil([&] { return isShown(path); });
    settle();
}

std::string LiveScenario::rowWith(std::string_view list, std::string_view text) {
    for (int i = 0; findNode(fmt::format("{}/{}", list, i)); ++i) {
        const std::string row = fmt::format("{}/{}", list, i);
        if (textOf(row).find(text) != std::string::npos) return row;
    }
    engine::fail("{} shows no row with {}: {}", list, text, textOf(list));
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

void LiveScenario::followMainTasks(const std::function<bool()>& done, double seconds) {
    for (double waited = 0; !done(); waited += engine::kFrameSeconds) {
        if (waited > seconds) engine::fail("still waiting after {} s; {}", seconds, describeScreen());
        const game::GuideArrow& arrow = game::GuideCtrl::instance->arrow();
        if (engine::Node* target = arrow.target(); target && arrow.getParent() && target->isVisibleInTree()) {
            tap(*target);
            continue;
        }
        if (answerShowcase()) continue;
        if (isShown("TaskMainComplateUI/btn_1")) {
            tap("TaskMainComplateUI/btn_1");
        } else {
            tick();
        }
    }
}

bool LiveScenario::answerShowcase() {
    const auto button = std::ranges::find_if(kShowcaseButtons, [this](const char* path) { return isShown(path); });
    if (button != std::end(kShowcaseButtons)) {
        tap(*button);
        return true;
    }
    // The others end by themselves, or sooner at a tap.
    if (!isShown("FuncOpenUI/block")) return false;
    tap("FuncOpenUI/block");
    return true;
}

void LiveScenario::clearTheScreen() {
    constexpr double kClearFor = 2;
    double clear = 0;
    runUntil([&] {
        // One at a time, as the next prompt may come up over the one below.
        bool acted = answerShowcase();
        // A gift's preview opens over the gift's own window; an activity's tip comes up when the clock reaches it.
        for (const char* close : {"NoticeTipUI/closeButton", "NoticeGiftPreviewUI/closeBtn",
                                  "NoticeGiftOpenUI/closeBtn_0", "ActiveTipUI/closeButton"}) {
            if (!acted && isShown(close)) {
                tap(close);
                acted = true;
            }
        }
        clear = acted ? 0 : clear + engine::kFrameSeconds;
        return clear >= kClearFor;
    });
}

}  // namespace support
