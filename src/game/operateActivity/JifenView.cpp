/*
 * Fills the points page with the event's rewards, ordered by sortJifen(), and shows the player's
 * points above them. JIFEN_UPDATE renews the points text alone, because each JifenRewardItem
 * listens for the same event and rebinds itself. A reward that runs out therefore keeps its place
 * until setData() builds the list again.
 */
#include "game/operateActivity/JifenView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/ListView.h"
#include "game/operateActivity/ChargePageRules.h"
#include "game/operateActivity/ChargePageTexts.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

/// Rows that can be in view at once; the list keeps one template more.
constexpr int kVisibleRows = 7;

const OperatePageRegistration<JifenView> kPage(OperateActivityType::ACT_YUANBAO_JIFEN);

}  // namespace

void JifenView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateJifenUI";
}

void JifenView::openViewCallBack() {
    // The list must exist before setData(), which puts the rows into it.
    _list = util::Tools::listViewOptimize<JifenRewardItem>(get<engine::ListView>("listView"), kVisibleRows);
    setData();
    setActTime();
    listen(OperateActivityEvent::JIFEN_UPDATE, &JifenView::updateList);
}

void JifenView::setData() {
    showAd();
    const std::vector<OperateRow>* rewards = model().getJifenCfgData(actId());
    // Sorting and moving work on a copy, which leaves the model's rows untouched. An event without
    // rewards gives an empty list.
    std::vector<OperateRow> rows = rewards ? *rewards : std::vector<OperateRow>{};
    sortJifen(rows);
    std::vector<JifenRow> stamped;
    stamped.reserve(rows.size());
    // Each item needs the event's id beside its row to find itself in the model later. The rows
    // are moved from here and must not be read afterwards.
    for (OperateRow& row : rows) stamped.push_back({.actId = actId(), .row = std::move(row)});
    _list->initItems(std::move(stamped));
    updateList();
}

void JifenView::updateList() {
    setText("Text_2", config::lang.format(ChargePageTexts::kMyPoints, model().getJifenValue(actId())));
}

}  // namespace game
