/*
 * Looks up the game's singletons anew at each call and dereferences them, so use these only while
 * they exist, once `SetUp` has entered the world.
 */
#include "support/InGame.h"

#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace support {

game::MainRole& InGame::role() {
    return *game::MainRole::instance;
}
game::MainRoleVo& InGame::roleVo() {
    return *game::MainRoleVo::instance;
}
game::LivethingCtl& InGame::figures() {
    return *game::LivethingCtl::instance;
}
game::SceneCtl& InGame::sceneCtl() {
    return *game::SceneCtl::instance;
}

}  // namespace support
