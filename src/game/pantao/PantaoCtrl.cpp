/*
 * Sends the peach garden's requests and takes in the server's reports. The reports on identity,
 * bets, experience and platforms are stored in `_model` first and then announced by an event
 * without data, so the screens read the model when told. The scene panel opens and closes through
 * the enter and leave calls of `_hud`, while the identity card is opened by the arrival of its
 * report.
 */
#include "game/pantao/PantaoCtrl.h"

#include "data/cfg/PantaoData.h"
#include "data/proto/proto_208.h"
#include "game/common/LeaveScene.h"
#include "game/common/SettlementEvent.h"
#include "game/notice/NoticeCtrl.h"
#include "game/pantao/PantaoEvent.h"
#include "game/pantao/PantaoSceneView.h"
#include "game/pantao/PantaoStakeView.h"
#include "game/pantao/PantaoTipsView.h"
#include "game/pantao/SettlementPantaoView.h"

namespace game {
namespace {

const sys::ModuleRegistration<PantaoCtrl> kModule("pantao");

}  // namespace

void PantaoCtrl::init() {
    registerGameNetCallback(&PantaoCtrl::onGetActivityData);
    registerGameNetCallback(&PantaoCtrl::onGetJingCaiData);
    registerGameNetCallback(&PantaoCtrl::onGetSettlementData);
    registerGameNetCallback(&PantaoCtrl::onGetTotalExpData);
    registerGameNetCallback(&PantaoCtrl::onGetMapMonData);
}

// Requests ------------------------------------------------------------------------------------------------------------

void PantaoCtrl::sendEnterPantaoScene() {
    sendGameNetProto(proto::P20800{});
}

// Closes no view itself: the panel, card and stakes are closed by cleanSceneView, which `_hud`
// calls as the player leaves the map.
void PantaoCtrl::exitScene() {
    leaveActivityScene();
}

void PantaoCtrl::openDrawView() {
    sendGameNetProto(proto::P20801{});
}

void PantaoCtrl::getStakeInfo() {
    sendGameNetProto(proto::P20803{});
}

void PantaoCtrl::openStakeView() {
    view<PantaoStakeView>().open();
}

void PantaoCtrl::sendStakeData(int id) {
    sendGameNetProto(proto::P20805{.id = proto::fit(id)});
}

// An ask during the rest is dropped without a word.
void PantaoCtrl::sendAskInfo(int id) {
    // The event fires twice for each ask that goes out, at the start of the rest below and from
    // this callback at its end; getAskCDState tells a listener which it is. After an ask at second
    // 0, one at second 4 is dropped and sends nothing.
    if (!_cdTime.tryStart(kAskRestSeconds, [] { sys::fire(PantaoEvent::UPDATE_ASK_CD_TIME); })) return;
    sendGameNetProto(proto::P20810{.id = proto::fit(id)});
    sys::fire(PantaoEvent::UPDATE_ASK_CD_TIME);
}

// The scene -----------------------------------------------------------------------------------------------------------

void PantaoCtrl::openSceneView() {
    view<PantaoSceneView>().open();
    // The barrage view is paired with the panel: what is opened here must be closed in
    // cleanSceneView.
    NoticeCtrl::instance->openBarrageView();
}

void PantaoCtrl::cleanSceneView() {
    // madeView may give null, so a view that was never made is not created just to be closed.
    if (PantaoTipsView* card = madeView<PantaoTipsView>()) card->close();
    if (PantaoStakeView* stakes = madeView<PantaoStakeView>()) stakes->close();
    if (PantaoSceneView* panel = madeView<PantaoSceneView>()) panel->close();
    NoticeCtrl::instance->closeBarrageView();
}

// What the server tells -----------------------------------------------------------------------------------------------

void PantaoCtrl::onGetActivityData(const proto::U20802& report) {
    _model.setActivityData(report);
    // Unlike the closing code, this uses `view`, because the card has to exist now.
    // PantaoSceneView asks for the identity as it opens, so the card also comes up on arrival
    // without a tap.
    PantaoTipsView& card = view<PantaoTipsView>();
    if (card.isClose()) card.open();
    sys::fire(PantaoEvent::UPDATE_DRAW_INFO);
}

void PantaoCtrl::onGetJingCaiData(const proto::U20804& state) {
    _model.setJingCaiData(state);
    sys::fire(PantaoEvent::UPDATE_STAKE_INFO);
}

// The scene panel stays for the way out; the result's end leaves the scene.
void PantaoCtrl::onGetSettlementData(const proto::U20807& result) {
    if (PantaoTipsView* card = madeView<PantaoTipsView>()) card->close();
    if (PantaoStakeView* stakes = madeView<PantaoStakeView>()) stakes->close();
    // The result carries no total that is used here: the experience shown is the last one from
    // onGetTotalExpData. If that was 5000, the screen gets 5000; if none has ever come, it gets 0.
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::pantao,
                               .list = settlementGains(result.list),
                               .others = PeachResult{.exp = _model.getTotalExp()}});
}

void PantaoCtrl::onGetTotalExpData(const proto::U20808& total) {
    _model.setTotalExp(static_cast<int64_t>(total.exp));
    sys::fire(PantaoEvent::UPDATE_TOTAL_EXP);
}

void PantaoCtrl::onGetMapMonData(const proto::U20809& platforms) {
    _model.setMapMonData(platforms);
    sys::fire(PantaoEvent::UPDATE_MAP_MON_INFO);
}

}  // namespace game
