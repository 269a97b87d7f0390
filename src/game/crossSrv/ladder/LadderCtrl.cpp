#include "game/crossSrv/ladder/LadderCtrl.h"

#include "engine/base/Log.h"
#include "game/operate/OperateCtl.h"
#include "game/settlement/SettlementEvent.h"

namespace game {

namespace {
const sys::ModuleRegistration<LadderCtrl> kModule("ladder");
}

void LadderCtrl::init() {
    registerGameNetCallback(&LadderCtrl::onFightResult, MessageReach::Result);
}

bool LadderCtrl::getSenceLockStatus() const {
    notBuilt("LadderCtrl::getSenceLockStatus");
    return false;
}

void LadderCtrl::requestLeaveFight() {
    sendGameNetProto(proto::P32507{});
}

void LadderCtrl::onFightResult(const proto::U32513& result) {
    // The fight is over: whatever the role was about to do there is dropped.
    OperateCtl::instance->clearOperate();
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::ladder, .others = result});
}

}  // namespace game
