// The team windows and the chat reach the team dungeon's controller on a tap; where the client has none, as in a start
// that never made it, such a tap does nothing, and nothing reaches the error hook.
#include <algorithm>
#include <vector>

#include "data/proto/proto_153.h"
#include "data/proto/proto_210.h"
#include "game/ModuleOrder.h"
#include "game/base/GameState.h"
#include "game/chat/ChatCtrl.h"
#include "game/multiFuben/MultiFubenCtrl.h"
#include "game/team/TeamCtrl.h"
#include "support/InGame.h"
#include "sys/ModuleManager.h"

namespace game {
namespace {

constexpr std::string_view kTeamDungeon = "multiFubenCtrl";
constexpr Int64 kOther{support::TestClient::kServerId << 6, 7};

/// The start order without the team dungeon's controller, which the registry then keeps among the made-once ones,
/// never made after the first start.
const std::vector<std::string_view> kOrderWithout = [] {
    std::vector<std::string_view> order(kModuleOrder.begin(), kModuleOrder.end());
    std::erase(order, kTeamDungeon);
    return order;
}();
const std::vector<std::string_view> kResidentWith = [] {
    std::vector<std::string_view> resident(kResidentModules.begin(), kResidentModules.end());
    resident.push_back(kTeamDungeon);
    return resident;
}();

class AbsentTeamDungeon : public support::InGame {
protected:
    void SetUp() override {
        boot();
        sys::ModuleManager::instance->loadAllModule(kResidentWith, kOrderWithout);
        GameState::instance->changeState(GameState::State::RESTART);
        settle();
        logIn();
        enterWorld({{"role_lev", 60}});
        peer().clearSent();
    }
    void TearDown() override {
        InGame::TearDown();
        if (sys::ModuleManager::instance) sys::ModuleManager::instance->loadAllModule(kResidentModules, kModuleOrder);
    }
};

TEST_F(AbsentTeamDungeon, ItsInvitationsCandidatesAndChatCallsDoNothing) {
    ASSERT_FALSE(MultiFubenCtrl::instance);

    ChatCtrl::instance->decodeChatUrl("handle,handle_dun_hall,17");
    EXPECT_FALSE(hasSent<proto::P21005>());

    receive(proto::U21012{.dun_id = 2, .id = 77, .rid = kOther, .name = "白露", .lev = 40, .num = 2});
    tap("MainUI/inviteBtn");
    ASSERT_TRUE(isOpen("TaPlistViewUI"));
    tap("TaPlistViewUI/listView/0/btn_1");
    EXPECT_FALSE(hasSent<proto::P21013>());

    TeamCtrl::instance->showInviteView(true);
    settle();
    tap("InviteViewUI/Button_5_1");
    EXPECT_FALSE(hasSent<proto::P21018>());
    receive(proto::U15307{.roles = {{.rid = kOther, .name = "白露", .lev = 60}}});
    tap("InviteViewUI/listView/0/btn_1");
    EXPECT_FALSE(hasSent<proto::P21011>());
}

}  // namespace
}  // namespace game
