#include "game/login/LoginCtrl.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

using ProcessLogin = support::LiveScenario;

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

}  // namespace
}  // namespace game
