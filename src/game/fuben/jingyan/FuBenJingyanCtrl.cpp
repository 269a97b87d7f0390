#include "game/fuben/jingyan/FuBenJingyanCtrl.h"

#include "game/common/SettlementCtrl.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/jingyan/FuBenJingyanItemView.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuBenJingyanCtrl> kFuBenJingyanCtrlModule("fubenJingyan");

}  // namespace

void FuBenJingyanCtrl::init() {
    registerGameNetCallback(&FuBenJingyanCtrl::jyFubenFightInfo);
    registerGameNetCallback(&FuBenJingyanCtrl::jyFubenSettlementInfo, MessageReach::Result);
    registerGameNetCallback(&FuBenJingyanCtrl::jyFubenHisExp);
}

void FuBenJingyanCtrl::requestSettlementFuBen() {
    sendGameNetProto(proto::P13533{});
}

void FuBenJingyanCtrl::getFubenHisExp() {
    sendGameNetProto(proto::P13507{});
}

void FuBenJingyanCtrl::showJingYanItemView() {
    view<FuBenJingyanItemView>().open();
}

void FuBenJingyanCtrl::jyFubenFightInfo(const proto::U13505& record) {
    FuBenMainCtrl::instance->setFightData({.id = FuBenMainCtrl::kExpDungeonId,
                                           .total = record.total,
                                           .born = record.born,
                                           .kill = record.kill,
                                           .exp = static_cast<int64_t>(record.exp),
                                           .hasTotal = true});
}

void FuBenJingyanCtrl::jyFubenSettlementInfo(const proto::U13506& result) {
    FuBenMainCtrl::openResult(SettlementType::jingyan, {},
                              {.id = FuBenMainCtrl::kExpDungeonId,
                               .res = 1,
                               .grade = result.grade,
                               .kill = result.kill,
                               .exp = static_cast<int64_t>(result.exp)});
}

void FuBenJingyanCtrl::jyFubenHisExp(const proto::U13508& record) {
    _jyFbHisExpData = record;
    sys::fire(FBEvent::FB_JY_UPDATE_HIS_EXP);
}

}  // namespace game
