/*
 * Hands two server messages to the model held by OperateActivityCtrl, the purchases as one whole
 * and the description under its own act_id, and keeps no state itself, so pages read both from
 * that model.
 */
#include "game/operateActivity/OperateTimedBagCtrl.h"

#include "game/operateActivity/OperateActivityCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateTimedBagCtrl> kOperateTimedBagCtrlModule("operateTimedBag");

}  // namespace

void OperateTimedBagCtrl::init() {
    registerGameNetCallback(&OperateTimedBagCtrl::getTimedBagData);
    registerGameNetCallback(&OperateTimedBagCtrl::syncTimedBagConfig);
}

void OperateTimedBagCtrl::getTimedBagData(const proto::U30824& bought) {
    OperateActivityCtrl::instance->getModel().setTimedBagData(bought);
}

void OperateTimedBagCtrl::syncTimedBagConfig(const proto::U30855& config) {
    OperateActivityCtrl::instance->getModel().setActCfgData(config.act_id, config);
}

}  // namespace game
