#include "game/scene/logic/CommonSceneLogic.h"

#include "game/GameEvent.h"
#include "game/main/MainCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"

namespace game {

void CommonSceneLogic::enter(int, int) {
    listen(GameEvent::MAIN_UI_IS_OPEN, &CommonSceneLogic::mainUIopen);
    listen(RoleStatusEvent::RoleReborn, &CommonSceneLogic::onReborn);
}

void CommonSceneLogic::leave() {
    scope().end();
    if (MainCtrl::instance) MainCtrl::instance->showAllUI();
}

void CommonSceneLogic::doHang() {
    OperateCtl::instance->doHang();
}

void CommonSceneLogic::mainUIopen() {
    static constexpr int kHiddenSlots[] = {2, 4, 5, 7, 8};
    MainCtrl::instance->hideUI(kHiddenSlots);
}

void CommonSceneLogic::onReborn(bool wasHanging) {
    if (wasHanging) doHang();
}

}  // namespace game
