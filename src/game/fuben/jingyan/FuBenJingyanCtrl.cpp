#include "game/fuben/jingyan/FuBenJingyanCtrl.h"

#include "data/cfg/DungeonData.h"
#include "game/common/SettlementCtrl.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenTexts.h"
#include "game/fuben/jingyan/FuBenJingyanInfoView.h"
#include "game/fuben/jingyan/FuBenJingyanItemView.h"
#include "game/fuben/jingyan/SettlementJingyanView.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuBenJingyanCtrl> kFuBenJingyanCtrlModule("fubenJingyan");

const FuBenKindWithScreen<SettlementJingyanView> kExpDungeon(
    SettlementType::jingyan,
    {
        .key = config::kExpDungeon,
        .title = FuBenTexts::kExpTitle,
        // The main screen offers the experience potions while the bar stands.
        .dressBar = [](const LayoutOwner&, const FubenRecord&) { sys::fire(FBEvent::FB_SHOW_EXP_BTN, true); },
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& {
            auto& panel = FuBenMainCtrl::instance->view<FuBenJingyanInfoView>();
            panel.setLayer(holder);
            panel.open();
            return panel;
        },
        .lobby = FuBenTab::kJingyan,
        // The run is settled first; its result screen leaves.
        .exitBar = [] { FuBenJingyanCtrl::instance->requestSettlementFuBen(); },
        .leave =
            [](const FubenRecord& run) {
                if (run.showView) FuBenJingyanCtrl::instance->getFubenHisExp();
            },
    });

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
