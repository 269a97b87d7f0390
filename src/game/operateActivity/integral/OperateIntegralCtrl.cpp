/*
 * Carries the points event's traffic: it sends a tier's claim and passes the two incoming messages
 * on to the model of OperateActivityCtrl. It holds no state of its own, so the page learns of a
 * result from the model's side.
 */
#include "game/operateActivity/integral/OperateIntegralCtrl.h"

#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperateEventKinds.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateIntegralCtrl> kOperateIntegralCtrlModule("operateIntegral");

}  // namespace

void OperateIntegralCtrl::init() {
    registerGameNetCallback(&OperateIntegralCtrl::syncIntegralResult);
    registerGameNetCallback(&OperateIntegralCtrl::syncIntegralConfig);
}

void OperateIntegralCtrl::getIntegralReward(uint32_t actId, uint32_t id) {
    sendGameNetProto(proto::P30820{.act_id = actId, .id = id});
}

void OperateIntegralCtrl::syncIntegralResult(const proto::U30821& claim) {
    // A kind of event with its own onIntegral hook takes the answer instead, and this method then
    // leaves the model's points untouched.
    if (const OperateKindHooks* kind = OperateKinds::find(OperateActivityType::typeOf(claim.act_id));
        kind && kind->onIntegral)
        return kind->onIntegral(claim);
    OperateActivityCtrl::instance->getModel().setIntegralResult(claim);
}

void OperateIntegralCtrl::syncIntegralConfig(const proto::U30854& config) {
    OperateActivityCtrl::instance->getModel().setIntegralCfg(config);
}

}  // namespace game
