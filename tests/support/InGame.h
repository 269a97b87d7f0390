// The fixture for scenarios in play: the role has landed on the first map, alone, and the scene is unlocked. See "The
// world" in TestClient.h for filling it.
#pragma once

#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/Scenario.h"

namespace support {

class InGame : public Scenario {
protected:
    // Rows of the monster table, one of each kind.
    static constexpr int kMonster = 10101;
    static constexpr int kBoss = 10107;
    static constexpr int kGatherable = 10109;
    static constexpr int kDoor = 10181;
    static constexpr int kShowMonster = 1;
    static constexpr int kRobot = 3;
    static constexpr int kVirtualRole = 4;

    void SetUp() override {
        boot();
        enterWorld();
        peer().clearSent();
    }

    static game::MainRole& role() { return *game::MainRole::instance; }
    static game::MainRoleVo& roleVo() { return *game::MainRoleVo::instance; }
    static game::LivethingCtl& figures() { return *game::LivethingCtl::instance; }
    static game::SceneCtl& sceneCtl() { return *game::SceneCtl::instance; }
};

}  // namespace support
