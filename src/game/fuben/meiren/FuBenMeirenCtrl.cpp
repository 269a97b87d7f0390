#include "game/fuben/meiren/FuBenMeirenCtrl.h"

#include "game/GameEvent.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/meiren/MeiRenBossRewardView.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuBenMeirenCtrl> kFuBenMeirenCtrlModule("fubenMeiren");

}  // namespace

void FuBenMeirenCtrl::init() {
    listen(GameEvent::INIT_ROLE_INFO, &FuBenMeirenCtrl::getMeiRenData);
    registerGameNetCallback(&FuBenMeirenCtrl::syncMeiRenData);
}

void FuBenMeirenCtrl::getMeiRenData() {
    sendGameNetProto(proto::P13521{});
}

void FuBenMeirenCtrl::showMeirenBossReward(const MeiRenBossRecord& record) {
    view<MeiRenBossRewardView>().open(record);
}

void FuBenMeirenCtrl::syncMeiRenData(const proto::U13522& record) {
    FuBenMainCtrl& dungeons = *FuBenMainCtrl::instance;
    dungeons.model()._meirenData = record;
    dungeons.checkRedPoint(FuBenTab::kMeiRen);
    sys::fire(FBEvent::FB_SYNC_MEIREN_INFO);
}

}  // namespace game
