/*
 * Takes the turntable's two messages into the operated events' model, which the window reads, and
 * opens the window on request. The controller keeps no data of its own.
 */
#include "game/operateActivity/play/OperateTurnTableCtrl.h"

#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/play/OperateActivityTurnTableView.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateTurnTableCtrl> kOperateTurnTableCtrlModule("operateTurnTable");

}  // namespace

void OperateTurnTableCtrl::init() {
    registerGameNetCallback(&OperateTurnTableCtrl::syncTurnTableRecordData1);
    registerGameNetCallback(&OperateTurnTableCtrl::syncTurnTableCfgData);
}

void OperateTurnTableCtrl::openView() {
    if (!isOpen()) view<OperateActivityTurnTableView>().open();
}

bool OperateTurnTableCtrl::isOpen() const {
    const auto* made = madeView<OperateActivityTurnTableView>();
    return made && (made->isOpen() || made->isLoading());
}

void OperateTurnTableCtrl::syncTurnTableRecordData1(const proto::U30826& history) {
    // The record is recast in the draw events' form, so the window reads its history in one way
    // whichever message brought it.
    proto::U30817 lines{.act_id = history.act_id};
    for (const auto& line : history.list)
        lines.list.push_back({.time = line.time, .name = line.name, .gain = line.gain, .rank = line.rank});
    OperateActivityModel& model = OperateActivityCtrl::instance->getModel();
    model.setTreasureHis(lines);
    model.setTurnTableHis(history);
    // Fired after both stores, because the window's listener takes the lines from the model and
    // not from the event.
    sys::fire(OperateActivityEvent::SYNC_TREASURE_HIS, history.act_id);
}

void OperateTurnTableCtrl::syncTurnTableCfgData(const proto::U30861& config) {
    // No event is fired here; an open window takes in new prizes only when it is next opened.
    OperateActivityCtrl::instance->getModel().setTurnTableCfgData(config);
}

}  // namespace game
