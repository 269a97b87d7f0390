/*
 * Carries the event's messages between the server, the model and the windows. Requests go out as
 * protocol messages, and what comes back arrives in the callbacks that init() registers. Reports
 * for the scene panel are written to _model before their event fires; the events carry no data, so
 * listeners would otherwise read old values. The ranking, the final result and a monster's
 * position go other ways: they open a window, are passed on whole, or send the role walking.
 */
#include "game/mammon/MammonCtrl.h"

#include "data/cfg/MammonData.h"
#include "data/cfg/MapData.h"
#include "data/map/MapConfig.h"
#include "game/base/Notices.h"
#include "game/common/SettlementEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/mammon/MammonEvent.h"
#include "game/mammon/MammonHurtView.h"
#include "game/mammon/MammonSceneView.h"
#include "game/mammon/MammonTexts.h"
#include "game/mammon/MammonView.h"
#include "game/mammon/SettlementMammonView.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

// These objects register the module, its tab, its entry and its result window as they are
// constructed at program start. No other code here refers to them.
const sys::ModuleRegistration<MammonCtrl> kModule("mammon");
const TabHostRegistration<MammonCtrl> kTabs("MammonCtrl");
const FuncOpenRegistration kEntry("fun_open_mammon", {.tab = "Mammon"});
const SettlementViewRegistration<SettlementMammonView> kResult(SettlementType::mammon);

}  // namespace

void MammonCtrl::init() {
    listen(SceneEvent::ENTER_SCENE, &MammonCtrl::onEnterScene);
    // No message number is given: the parameter type of each callback, such as proto::U30303,
    // tells which message it takes. A new message therefore needs both a handler with its type and
    // a line here.
    registerGameNetCallback(&MammonCtrl::onHurtCountInfo);
    registerGameNetCallback(&MammonCtrl::onAssetsGoldBind);
    registerGameNetCallback(&MammonCtrl::onMonsterRefreshTime);
    registerGameNetCallback(&MammonCtrl::onMonsterClearTime);
    registerGameNetCallback(&MammonCtrl::onSurplusNumber);
    registerGameNetCallback(&MammonCtrl::onBossInfo);
    registerGameNetCallback(&MammonCtrl::onSettlementInfo);
    registerGameNetCallback(&MammonCtrl::onMammonTaskInfo);
    registerGameNetCallback(&MammonCtrl::onGetMonsterPos);
    registerGameNetCallback(&MammonCtrl::onGetMyCopper);
}

TabPage& MammonCtrl::getView(std::string_view) {
    return view<MammonView>();
}

// Requests
// -------------------------------------------------------------------------------------------------------------

void MammonCtrl::sendEnterMammonScene(int type) {
    sendGameNetProto(proto::P30301{.type = proto::fit(type)});
}

void MammonCtrl::askHurtCount() {
    sendGameNetProto(proto::P30302{});
}

void MammonCtrl::reqMyCopper() {
    sendGameNetProto(proto::P30313{});
}

// The rest starts with the request, not with its answer.
void MammonCtrl::sendMonsterPos() {
    // tryStart() both checks the rest and begins it, so it must be called once per press. With a
    // rest of 5 s, a press at 0 s sends the request, and one at 3 s only shows the notice.
    if (!_cdTime.tryStart(config::MammonData.mammon.sancai_pos_cd.value)) {
        return showNotice(MammonTexts::kStillSearching);
    }
    sendGameNetProto(proto::P30311{});
}

// A point off the current map's grid is no place to walk to.
void MammonCtrl::walkAndHang(int x, int y) {
    const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    // The point is in pixels and the map's extent in grid cells, hence the conversion. Negative
    // values are refused first, before any conversion; a coordinate of 0 is allowed.
    if (x < 0 || y < 0 || !MapCtl::instance->getMapConfig().contains(config::GridPos::ofPixel(point))) return;
    // The target is always in the map the role is in now. Automatic battle starts from the
    // callback and not right away, so that it does not take the place of the walk.
    OperateCtl::instance->doFindWayToScenePos(
        MapCtl::instance->curId(), point, {.useFlyShoes = false, .callback = [] { OperateCtl::instance->doHang(); }});
}

// The scene
// ------------------------------------------------------------------------------------------------------------

void MammonCtrl::onEnterScene() {
    // The event comes for every scene, so the map's type has to be checked before automatic battle
    // starts.
    if (MapCtl::instance->isMapType(config::SceneType::MAMMON)) OperateCtl::instance->doHang();
}

void MammonCtrl::openSceneView() {
    // Called by _hud when the event's map is entered, as cleanSceneView() is when it is left.
    view<MammonSceneView>().open();
}

void MammonCtrl::cleanSceneView() {
    view<MammonSceneView>().close();
}

// Messages
// -------------------------------------------------------------------------------------------------------------

void MammonCtrl::onHurtCountInfo(const proto::U30303& record) {
    // The data goes in first, so that the window opens on the new ranking. One that is already
    // open is not opened again.
    _model.setHurtData(record);
    MammonHurtView& ranking = view<MammonHurtView>();
    if (ranking.isClose()) ranking.open();
}

void MammonCtrl::onAssetsGoldBind(const proto::U30304& record) {
    _model.setGoldBindInfo(record);
    sys::fire(MammonEvent::GOLD_BIND_INFO);
}

void MammonCtrl::onMonsterRefreshTime(const proto::U30305& record) {
    _model.setMonsterRefreshInfo(record);
    sys::fire(MammonEvent::MONSTER_REFRESH_TIME);
}

void MammonCtrl::onMonsterClearTime(const proto::U30306& record) {
    _model.setMonsterClearTime(record);
    sys::fire(MammonEvent::MONSTER_CLEAR_TIME);
}

void MammonCtrl::onSurplusNumber(const proto::U30307& record) {
    _model.setSurplusNumber(record);
    sys::fire(MammonEvent::SURPLUS_NUM);
}

void MammonCtrl::onBossInfo(const proto::U30308& record) {
    _model.setBossInfo(record);
    sys::fire(MammonEvent::BOSS_HP_INFO);
}

void MammonCtrl::onSettlementInfo(const proto::U30309& record) {
    // The record is not kept in the model but travels with the event. The view type matches the
    // registration of SettlementMammonView above, which ties this result to its window.
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW, {.viewType = SettlementType::mammon, .others = record});
}

void MammonCtrl::onMammonTaskInfo(const proto::U30310& record) {
    _model.setTaskInfo(record);
    sys::fire(MammonEvent::TASK_INFO);
}

// Asked for or not, the place is walked to.
void MammonCtrl::onGetMonsterPos(const proto::U30312& record) {
    // walkAndHang() ignores a place off the current map, so an answer that comes after the role
    // has changed maps may have no effect.
    walkAndHang(record.x, record.y);
}

void MammonCtrl::onGetMyCopper(const proto::U30314& record) {
    // Only the amount is kept, not the whole record.
    _model.setMyGold(record.num);
    sys::fire(MammonEvent::UPDATE_COPPER);
}

}  // namespace game
