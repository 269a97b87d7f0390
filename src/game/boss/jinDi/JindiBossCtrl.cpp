/*
 * Carries the forbidden land's messages between the server and the shared boss model. The request
 * methods only send; what the server reports comes in through the callbacks that init registers.
 * Those store the record in the model before they fire their event, so a listener that reads the
 * model finds the new value.
 */
#include "game/boss/jinDi/JindiBossCtrl.h"

#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/jinDi/BossVIPResetView.h"
#include "game/common/CommonCtrl.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<JindiBossCtrl> kJindiBossCtrlModule("jindiBoss");

}  // namespace

void JindiBossCtrl::init() {
    registerGameNetCallback(&JindiBossCtrl::syncJindiBossList);
    registerGameNetCallback(&JindiBossCtrl::syncJindiBossInfo);
    registerGameNetCallback<proto::U31605>([](const proto::U31605& record) {
        BossMainCtrl::instance->getModel()._jindiBossRage = record.rage;
        sys::fire(BossEvent::SYNC_JINDI_BOSS_RAGE);
    });
    // The floor is stored without an event; JindiBossInfoView reads it the next time it fills its
    // lists.
    registerGameNetCallback<proto::U31606>(
        [](const proto::U31606& record) { BossMainCtrl::instance->getModel()._jindiBossEnterFloor = record.floor; });
    registerGameNetCallback<proto::U31608>([](const proto::U31608& record) {
        // jindiResetOffer reads this record: its reset count decides the price of the next reset
        // and how many are left.
        BossMainCtrl::instance->getModel()._jindiBossEnterData = record;
        sys::fire(BossEvent::SYNC_JINDI_BOSS_ENTERDATA);
    });
    registerGameNetCallback<proto::U31610>([](const proto::U31610& record) {
        BossMainCtrl::instance->getModel()._jindiBossTime = record.time;
        sys::fire(BossEvent::SYNC_JINDI_BOSS_TIME);
    });
}

void JindiBossCtrl::getJinDiBossList() {
    sendGameNetProto(proto::P31600{});
}

void JindiBossCtrl::challengeJinDiBoss(int floor) {
    sendGameNetProto(proto::P31602{.floor = proto::fit(floor)});
    // The views are cleared right after sending, without waiting for an answer.
    CommonCtrl::instance->cleanView();
}

void JindiBossCtrl::getJinDiBossRage() {
    sendGameNetProto(proto::P31604{});
}

void JindiBossCtrl::getJinDiBossEnterData() {
    sendGameNetProto(proto::P31607{});
}

void JindiBossCtrl::requestRestJinDiBoss() {
    // The model's entry record is left as it is here; it changes when the next U31608 comes in.
    sendGameNetProto(proto::P31609{});
}

void JindiBossCtrl::openResetView() {
    BossVIPResetView& popup = view<BossVIPResetView>();
    // A popup that is still loading is not open yet, so testing isOpen alone would let a second
    // call open it again.
    if (!popup.isOpen() && !popup.isLoading()) popup.open();
}

void JindiBossCtrl::syncJindiBossList(const proto::U31601& record) {
    BossMainCtrl::instance->getModel()._jindiBossList = record.list;
    // Unlike the other events fired here, this one also hands the record to its listeners.
    sys::fire(BossEvent::SYNC_JINDI_BOSS_LIST, record);
}

void JindiBossCtrl::syncJindiBossInfo(const proto::U31603& record) {
    BossMainCtrl::instance->getModel().setJindiBossInfo(record);
    sys::fire(BossEvent::SYNC_JINDI_BOSS_INFO);
}

}  // namespace game
