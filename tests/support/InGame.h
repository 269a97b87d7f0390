// The fixture for scenarios in play: the role has landed on the first map, alone, and the scene is unlocked. See "The
// world" in TestClient.h for filling it.
#pragma once

#include "support/Scenario.h"

namespace game {
class LivethingCtl;
class MainRole;
struct MainRoleVo;
class SceneCtl;
}  // namespace game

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

    // A test that uses one of these includes its header.
    static game::MainRole& role();
    static game::MainRoleVo& roleVo();
    static game::LivethingCtl& figures();
    static game::SceneCtl& sceneCtl();
};

}  // namespace support
