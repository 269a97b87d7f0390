#include "game/operateActivity/OperateActivityCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateActivityCtrl> kModule("operateActivity");
const FuncOpenRegistration kEntry("fun_open_operate_activity", {.button = FuncButton::Rows});
const FuncOpenRegistration kMonsters("fun_open_operate_monster", {.button = FuncButton::Rows});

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

std::vector<EventTerm> OperateActivityCtrl::getMapCountTimeData() const {
    notBuilt("OperateActivityCtrl::getMapCountTimeData");
    return {};
}

void OperateActivityCtrl::enterTimeMap(int) {
    notBuilt("OperateActivityCtrl::enterTimeMap");
}

std::optional<EventTerm> OperateActivityCtrl::getCrossCostData() const {
    notBuilt("OperateActivityCtrl::getCrossCostData");
    return {};
}

void OperateActivityCtrl::openCrossCostView() {
    notBuilt("OperateActivityCtrl::openCrossCostView");
}

std::optional<int> OperateActivityCtrl::getCurTimeMapActId() const {
    notBuilt("OperateActivityCtrl::getCurTimeMapActId");
    return std::nullopt;
}

}  // namespace game
