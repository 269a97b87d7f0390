/*
 * Stores each red-packet configuration the server sends in the operating-activity model and then
 * requests the player's own packets; each sync of the packet list works the red dot out again.
 */
#include "game/operateActivity/OperateHongBaoCtrl.h"

#include "game/hongbao/HongBaoCtrl.h"
#include "game/hongbao/HongBaoEvent.h"
#include "game/operateActivity/OperateActivityCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateHongBaoCtrl> kOperateHongBaoCtrlModule("operateHongBao");

}  // namespace

void OperateHongBaoCtrl::init() {
    registerGameNetCallback(&OperateHongBaoCtrl::syncHongBaoData);
    listen(HongBaoEvent::SYNC_HONGBAO_LIST, [] { OperateActivityCtrl::instance->getModel().checkHongBaoRedPoint(); });
}

void OperateHongBaoCtrl::syncHongBaoData(const proto::U30860& config) {
    // Stored before the request goes out, so that whatever handles the answer already finds the
    // configuration in the model.
    OperateActivityCtrl::instance->getModel().setHongBaoCfgData(config);
    HongBaoCtrl::instance->getMyHongBao(config.act_id);
}

}  // namespace game
