/*
 * Fills the list of a task gift page: the opening, and each update event after it, reads the
 * targets from the model again, pairs each with its jump id, sorts them and hands them to the
 * recycling list.
 */
#include "game/operateActivity/taskGift/TaskGitfView.h"

#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

const OperatePageRegistration<TaskGitfView> kTaskGitfViewPage(OperateActivityType::ACT_TASKGIFT);

/// Seven rows show at once; one more scrolls in.
constexpr int kTaskGitfViewVisibleRows = 7;

}  // namespace

void TaskGitfView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateTaskGiftUI";
}

void TaskGitfView::openViewCallBack() {
    // The list has to exist before setData runs, since setData fills it unchecked.
    _rows = util::Tools::listViewOptimize<TaskGiftItem>(get<engine::ListView>("listView"), kTaskGitfViewVisibleRows);
    listen(OperateActivityEvent::TASTGIFT_UPDATE, &TaskGitfView::updateData);
    setData();
    setActTime();
}

void TaskGitfView::setData() {
    fillShowcase();
    std::vector<TaskGiftRow> rows;
    // Without targets in the model the list gets an empty set of rows.
    if (const std::vector<OperateRow>* targets = model().getTaskGiftCfg(actId())) {
        for (const OperateRow& row : *targets) rows.push_back({.row = row, .cfgId = TaskGiftRules::jumpIdOf(row.type)});
    }
    TaskGiftRules::sortRows(rows);
    _rows->initItems(std::move(rows));
}

}  // namespace game
