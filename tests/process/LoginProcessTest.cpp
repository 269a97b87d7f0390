#include "game/login/LoginCtrl.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

using ProcessLogin = support::LiveScenario;

TEST_F(ProcessLogin, ANewcomerRegistersAndCreatesARoleAndTheNextRunComesStraightBack) {
    playAsNewcomer();
    const proto::U10014::Role created = LoginCtrl::instance->getData().getRoleList().at(0);
    EXPECT_EQ(created.name, kRoleName);

    shutDown();
    restartServer();
    startClient();
    tap("selectNode");
    EXPECT_THAT(textOf("historyList"), testing::HasSubstr(kRoleName));
    tap("ServerListUI/closeBtn");
    enterServer();
    runUntil([] { return !isOpen("LoginUI"); });
    EXPECT_EQ(LoginCtrl::instance->getData().getRoleList().at(0).id, created.id);
}

}  // namespace
}  // namespace game
