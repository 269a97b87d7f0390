// A team with the wandering players of the development server, played through the screens: the invite window's
// nearby tab lists the wanderers of the player's map, and one invited shows in the team window as a member.
#include "game/HostedNewcomer.h"
#include "game/operate/OperateCtl.h"
#include "game/team/TeamCtrl.h"

namespace game {
namespace {

class TeamWithWanderers : public HostedNewcomer {
protected:
    void SetUp() override {
        boot();
        server.start({.bots = 1});
        playAsNewcomer();
        OperateCtl::instance->clearOperate();
    }

    devserver::Session& wanderer() const { return server.wanderer(); }
};

TEST_F(TeamWithWanderers, AWandererInvitedFromTheNearbyTabJoinsTheTeam) {
    TeamCtrl::instance->sendCreatTeam();
    TeamCtrl::instance->showInviteView();
    settle();
    tap("InviteViewUI/Button_5_1");
    settle();
    const std::string name = wanderer().role().name;
    ASSERT_EQ(textOf("InviteViewUI/listView/0/name"), name);
    tap("InviteViewUI/listView/0/btn_1");
    settle();
    TeamCtrl::instance->showMyTeamView();
    settle();
    EXPECT_THAT(textOf("MyTeamViewUI"), testing::HasSubstr(name));
    shot("MyTeamViewUI-with-a-wanderer");
}

}  // namespace
}  // namespace game
