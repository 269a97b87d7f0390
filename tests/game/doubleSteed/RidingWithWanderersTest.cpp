// The shared ride with the wandering players of the development server, played through the screens: each way, an
// invitation ends with both seated on one mount, as between two clients.
#include "devserver/world/RoleFeature.h"
#include "game/HostedNewcomer.h"
#include "game/fight/FightCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/Role.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

class RidingWithWanderers : public HostedNewcomer {
protected:
    void SetUp() override {
        boot();
        server.start({.bots = 1});
        playAsNewcomer();
        // The main task would take the player out of the wanderer's sight.
        OperateCtl::instance->clearOperate();
    }

    devserver::Session& wanderer() const { return server.wanderer(); }
    int64_t seatOf(devserver::Session& player) {
        return server.game().feature<devserver::RoleFeature>().get(player, "ride_double_status");
    }
    /// Of two riders the client draws one figure, with a copy of the other on its mount.
    bool isWandererDrawn() {
        const Role* figure = LivethingCtl::instance->getObjByRid<Role>(wanderer().role().id);
        return figure && !figure->isHide();
    }
};

TEST_F(RidingWithWanderers, AWanderersInvitationAcceptedSeatsThePlayerBehindIt) {
    FightCtrl::instance->rideHorse(RideMode::MOUNT);
    runUntil([this] { return isShown("MainUI/doubleSteed"); }, 60);
    tap("MainUI/doubleSteed");
    tap("PlayerListUI/listView/0/actionBtn");
    runUntil([] { return MainRoleVo::instance->ride_double_status == DoubleSeat::PASSENGER; });
    EXPECT_EQ(seatOf(wanderer()), DoubleSeat::DRIVER);
    EXPECT_EQ(MainRoleVo::instance->ride_double_tid, wanderer().role().id);
    settle();
    EXPECT_FALSE(isWandererDrawn());
}

TEST_F(RidingWithWanderers, AWanderingPlayerInvitedRidesBehindThePlayer) {
    FightCtrl::instance->rideHorse(RideMode::MOUNT);
    runUntil([this] { return isShown("doubleSteedNode/btn"); });
    tap("doubleSteedNode/btn");
    ASSERT_EQ(textOf("PlayerListUI/listView/0/nameText"), wanderer().role().name);
    tap("PlayerListUI/listView/0/actionBtn");
    runUntil([] { return MainRoleVo::instance->ride_double_status == DoubleSeat::DRIVER; });
    EXPECT_EQ(seatOf(wanderer()), DoubleSeat::PASSENGER);
    settle();
    EXPECT_FALSE(isWandererDrawn());
}

}  // namespace
}  // namespace game
