/*
 * Runs a dig as a chain of requests and callbacks. The server's spot is stored in the model,
 * findWay takes the role to it, beginTreasure runs the bar, and the full bar sends the dig, whose
 * answer picks the prize or the monster branch. Steps that finish later look the controller up
 * through its static instance instead of capturing it. The one _timerId covers the pause after a
 * flight, so at most one delayed dig is pending.
 */
#include "game/treasuremap/TreasureMapCtrl.h"

#include "data/cfg/DigData.h"
#include "data/cfg/Lang.h"
#include "game/bag/ItemHooks.h"
#include "game/common/SettlementEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/notice/NoticeCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/Gather.h"
#include "game/scene/livething/MainRole.h"
#include "game/treasuremap/TreasureMapTexts.h"
#include "game/treasuremap/TreasureMapView.h"
#include "sys/Scope.h"

namespace game {

namespace {

const sys::ModuleRegistration<TreasureMapCtrl> kModule("treasuremap");
// The lambdas look the controller up when they run, so it need not exist yet when these static
// registrations are constructed.
const FuncOpenRegistration kEntry("fun_open_dig", {.button = FuncButton::Fixed, .openView = [](const Value&) {
                                                       TreasureMapCtrl::instance->openView();
                                                   }});
const ItemOpenerRegistration kTreasureOpener("TREASURE", {.open = [](const config::ItemRow&) {
                                                 TreasureMapCtrl::instance->openView();
                                             }});

/// How long the banner of a dig's outcome takes to fade.
constexpr double kBannerFadeSeconds = 2;
constexpr int kBannerEffect = 30052;

/// A box of the map's digs can be dug only so many times.
std::string_view treasureBoxRefusal(const config::MonsterRow& row) {
    // A row never reported counts as 10 and passes; one reported as 0 gets the limit notice.
    return TreasureMapCtrl::instance->getMonDigNum(row.id) <= 0 ? "notice_dig_box_limit" : "";
}

const GatherRegistration kTreasureBoxGather(ObjeSmallType::TREASURE_BOX, {.refusal = &treasureBoxRefusal});

}  // namespace

void TreasureMapCtrl::init() {
    registerGameNetCallback(&TreasureMapCtrl::onGetTreasurePos);
    registerGameNetCallback(&TreasureMapCtrl::onTreasureResult, MessageReach::Result);
    registerGameNetCallback(&TreasureMapCtrl::onDigNumUpdate);
}

int TreasureMapCtrl::getMonDigNum(int baseId) const {
    const auto found = _digNumList.find(baseId);
    // find adds no entry, so a kind never reported stays distinct from one reported as 0.
    return found == _digNumList.end() ? kDefaultDigNum : found->second;
}

void TreasureMapCtrl::openView() {
    sendGameNetProto(proto::P30201{});
}

void TreasureMapCtrl::onGetTreasurePos(const proto::U30202& spot) {
    // The spot must be stored before the window opens, because the window reads it from the model
    // and is handed nothing.
    _model.setData(spot);
    TreasureMapView& window = view<TreasureMapView>();
    if (!window.isOpen() && !window.isLoading()) window.open();
}

void TreasureMapCtrl::findWay(bool useFlyShoes) {
    const std::optional<proto::U30202>& spot = _model.getData();
    if (!spot) return;
    const engine::Vec2 target{static_cast<float>(spot->x), static_cast<float>(spot->y)};
    // The callback runs on arrival, when the controller may be gone, so it captures only the flag
    // and checks the instance first.
    OperateCtl::instance->doFindWayToScenePos(
        static_cast<int>(spot->map_id), target,
        {.useFlyShoes = useFlyShoes, .callback = [useFlyShoes] {
             if (!TreasureMapCtrl::instance) return;
             TreasureMapCtrl& self = *TreasureMapCtrl::instance;
             self.view<TreasureMapView>().close();
             if (!useFlyShoes) return self.beginTreasure();
             // After a flight the role lands first.
             if (self._timerId != 0) sys::Scope::removeTimer(self._timerId);
             // Any earlier timer was removed just above; otherwise two arrivals close together
             // would start two digs.
             self._timerId = self.addTimer(kAfterFlightMs, [] { TreasureMapCtrl::instance->beginTreasure(); });
         }});
}

void TreasureMapCtrl::beginTreasure() {
    // The walk's end, the timer and the window's button all lead here. Dropping a pending timer
    // keeps it from starting a second bar over this one.
    if (_timerId != 0) sys::Scope::removeTimer(_timerId);
    _timerId = 0;
    if (!MainRole::instance) return;
    // The server hears of the dig only through the callback, not when the bar starts.
    MainRole::instance->doGather(0, GatherParam::Custom{.time = kDigSeconds,
                                                        .txt = config::lang[TreasureMapTexts::kDigging],
                                                        .callback = &TreasureMapCtrl::treasureFinishCallback});
}

void TreasureMapCtrl::treasureFinishCallback() {
    if (instance) instance->sendTreasure();
}

void TreasureMapCtrl::sendTreasure() {
    sendGameNetProto(proto::P30203{});
}

void TreasureMapCtrl::onTreasureResult(const proto::U30204& result) {
    // Any other result code leaves the screen and the role as they are.
    if (result.res != proto::U30204::kDug) return;
    // The id has two uses: one reserved value means a monster, and any other is looked up in the
    // dig goods table.
    if (result.id != proto::U30204::kMonster) {
        NoticeCtrl::instance->showEff("find_treasure", {.effectId = kBannerEffect, .fadeSeconds = kBannerFadeSeconds});
        // An outcome that the table lacks still shows the screen, with nothing on it.
        const config::DigGoods* goods = config::findDigGoods(result.id);
        sys::fire(
            SettlementEvent::OPEN_SETTLEMENT_VIEW,
            SettlementRecord{.viewType = SettlementType::treasure, .list = goods ? goods->gain : config::Gains{}});
    } else {
        NoticeCtrl::instance->showEff("find_monster", {.effectId = kBannerEffect, .fadeSeconds = kBannerFadeSeconds});
        OperateCtl::instance->doHang();
    }
    if (MainRole::instance) MainRole::instance->doStand();
}

void TreasureMapCtrl::onDigNumUpdate(const proto::U30205& update) {
    // The count replaces the stored one, as it is the number left and not a change to it.
    _digNumList[static_cast<int>(update.mon)] = update.count;
}

}  // namespace game
