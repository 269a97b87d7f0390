/*
 * Joins the experience dungeon to the shared dungeon flow: it declares the kind's hooks and lobby,
 * and turns the server's messages into the fight data and result that the common bar and screens
 * read. Only the record of experience is kept here; the running fight is held by `FuBenMainCtrl`.
 */
#include "game/fuben/jingyan/FuBenJingyanCtrl.h"

#include "data/cfg/DungeonData.h"
#include "game/common/SettlementCtrl.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenTexts.h"
#include "game/fuben/jingyan/FuBenJingyanInfoView.h"
#include "game/fuben/jingyan/FuBenJingyanItemView.h"
#include "game/fuben/jingyan/FuBenJingyanView.h"
#include "game/fuben/jingyan/SettlementJingyanView.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuBenJingyanCtrl> kFuBenJingyanCtrlModule("fubenJingyan");

// Drives both the red dot and the lobby's offer, so the two agree. Until the entry counts are held
// there is no entry, which counts as none left.
bool expEntriesLeft() {
    const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(FuBenMainCtrl::kExpDungeonId);
    return entry && entry->count > 0;
}

const FuBenKindWithLobby<FuBenJingyanView, SettlementJingyanView> kExpDungeon(
    SettlementType::jingyan,
    {
        .key = config::kExpDungeon,
        .title = FuBenTexts::kExpTitle,
        // The main screen offers the experience potions while the bar stands.
        .dressBar = [](const LayoutOwner&, const FubenRecord&) { sys::fire(FBEvent::FB_SHOW_EXP_BTN, true); },
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& {
            auto& panel = FuBenMainCtrl::instance->view<FuBenJingyanInfoView>();
            // The layer is set before opening, so that the panel opens inside the bar's holder
            // node.
            panel.setLayer(holder);
            panel.open();
            return panel;
        },
        .lobby = FuBenTab::kJingyan,
        // The run is settled first; its result screen leaves.
        .exitBar = [] { FuBenJingyanCtrl::instance->requestSettlementFuBen(); },
        .leave =
            [](const FubenRecord& run) {
                // The record is asked for only when the lobby opens again; `leaveKind` opens the
                // lobby before it calls this hook, and the answer arrives later by event.
                if (run.showView) FuBenJingyanCtrl::instance->getFubenHisExp();
            },
    },
    {
        .order = 20,
        .redDot = &expEntriesLeft,
        .offer = [] { return FuBenLobbyOffer::when(expEntriesLeft()); },
        .redrawOn = {.counts = true},
    },
    {DUG_JINYAN_BTM, [](const FuBenJingyanView& lobby) { return lobby.getTiaoZhanBtn(); }});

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

// The id is filled in here from the constant, and `heldFightInfo` compares it with the dungeon
// being played. `mon` stays empty and `hasTotal` is set, which makes the panels of a single target
// skip this report.
void FuBenJingyanCtrl::jyFubenFightInfo(const proto::U13505& record) {
    FuBenMainCtrl::instance->setFightData({.id = FuBenMainCtrl::kExpDungeonId,
                                           .total = record.total,
                                           .born = record.born,
                                           .kill = record.kill,
                                           .exp = static_cast<int64_t>(record.exp),
                                           .hasTotal = true});
}

// The reward list is empty because this dungeon gives experience, which travels in the result
// beside the grade and the kills. `res` is set to 1 here, so each settlement opens as a won run.
void FuBenJingyanCtrl::jyFubenSettlementInfo(const proto::U13506& result) {
    FuBenMainCtrl::openResult(SettlementType::jingyan, {},
                              {.id = FuBenMainCtrl::kExpDungeonId,
                               .res = 1,
                               .grade = result.grade,
                               .kill = result.kill,
                               .exp = static_cast<int64_t>(result.exp)});
}

void FuBenJingyanCtrl::jyFubenHisExp(const proto::U13508& record) {
    // Stored before the event is fired, so that a listener reading `getJyFbHisExpData` finds the
    // new record.
    _jyFbHisExpData = record;
    sys::fire(FBEvent::FB_JY_UPDATE_HIS_EXP);
}

}  // namespace game
