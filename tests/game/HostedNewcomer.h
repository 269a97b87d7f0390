// A scenario against the development server held in this process, whose player has just signed up through the real
// screens: the notices, a new account, the server choice and a new role, landed with its first windows closed.
#pragma once

#include <string_view>

#include "game/HostedServer.h"
#include "support/Scenario.h"

namespace game {

class HostedNewcomer : public support::Scenario {
protected:
    void SetUp() override {
        boot();
        server.start();
        playAsNewcomer();
    }

    void waitFor(std::string_view path) {
        runUntil([&] { return isShown(path); });
        settle();
    }

    void playAsNewcomer() {
        waitFor("LoginNoticeUI/closeBtn");
        tap("LoginNoticeUI/closeBtn");
        tap("registerBtn");
        type("nameInput", kAccount);
        type("pwdInput", kPassword);
        tap("registerBtn");
        waitFor("LoginUI/enterGameBtn");
        if (isShown("LoginNoticeUI/closeBtn")) tap("LoginNoticeUI/closeBtn");
        tap("LoginUI/enterGameBtn");
        waitFor("CreateRoleUI/createBtn");
        type("nameInput", kRoleName);
        tap("createBtn");
        finishLoading();
        closeOpenedWindows();
    }

    HostedServer server{*this};
};

}  // namespace game
