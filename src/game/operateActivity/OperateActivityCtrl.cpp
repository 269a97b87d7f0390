#include "game/operateActivity/OperateActivityCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateActivityCtrl> kModule("operateActivity");

}  // namespace

std::optional<engine::Vec2> OperateActivityCtrl::getMapMonsterPos() const {
    notBuilt("OperateActivityCtrl::getMapMonsterPos");
    return std::nullopt;
}

void OperateActivityCtrl::openView(int) {
    notBuilt("OperateActivityCtrl::openView");
}

const config::ActivityGroup* OperateActivityCtrl::getCurActivityFunOpenCfg(int) const {
    notBuilt("OperateActivityCtrl::getCurActivityFunOpenCfg");
    return nullptr;
}

}  // namespace game
