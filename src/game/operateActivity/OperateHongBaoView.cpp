/*
 * Draws the page from two sources joined by the event's id: the operating-activity model gives the
 * rule, the amount counted and the cap, and the red packets' own model gives the packets held. A
 * recharge update redraws everything but the countdown, while a sync of the packet list redraws
 * only the rows and the packet count.
 */
#include "game/operateActivity/OperateHongBaoView.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "engine/ui/ListView.h"
#include "game/hongbao/HongBaoCtrl.h"
#include "game/hongbao/HongBaoEvent.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperateHongBaoTexts.h"

namespace game {
namespace {

/// Rows that can be in view at once; the list keeps one template more.
constexpr int kVisibleRows = 3;
constexpr size_t kPerRow = 3;
/// The amount counted is gold spent; any other kind counts gold recharged.
constexpr uint32_t kSpentGold = 1;

const OperatePageRegistration<OperateHongBaoView> kPage(OperateActivityType::ACT_HONG_BAO);

}  // namespace

void OperateHongBaoView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateActivityHongBaoUI";
}

void OperateHongBaoView::openViewCallBack() {
    // The list must exist before the first `setData`, since `updateListView` uses `_list` without
    // a check.
    _list = util::Tools::listViewOptimize<HongBaoPanelView>(get<engine::ListView>("listView"), kVisibleRows);
    listen(OperateActivityEvent::RECHARGE_UPDATE, &OperateHongBaoView::setData);
    listen(HongBaoEvent::SYNC_HONGBAO_LIST, &OperateHongBaoView::updateListView);
    setData();
    setActTime();
}

void OperateHongBaoView::closeViewCallBack() {
    removeTimer();
    _list = nullptr;
}

void OperateHongBaoView::setData() {
    const proto::U30891* display = model().getCfgData(actId());
    const proto::U30860* config = model().getHongBaoCfgData(actId());
    // The text needs both records, the display row for the text id and the configuration for the
    // amount, so it stays as it was until both have come.
    if (display && config) setText("Text_1", config::lang.format(display->lang, config->gold_base));
    showAd();
    updateYuanBao();
    updateListView();
}

void OperateHongBaoView::updateYuanBao() {
    const proto::U30860* config = model().getHongBaoCfgData(actId());
    if (!config) return;
    setText("Text_4", config::lang.format(config->gold_type == kSpentGold ? OperateHongBaoTexts::kGoldSpent
                                                                          : OperateHongBaoTexts::kGoldRecharged,
                                          model().getRechargeNum(actId())));
}

void OperateHongBaoView::updateListView() {
    std::vector<RedPacketRecord>* packets = HongBaoCtrl::instance->dataModel().getMyList(actId());
    std::vector<HongBaoRow> rows;
    // No list and an empty list end alike, with no rows. The sort is stable, so packets of equal
    // status keep their order among themselves.
    if (packets) {
        // The packets still to hand out come first; the held list itself takes the order.
        std::ranges::stable_sort(*packets, {}, &RedPacketRecord::status);
        // Seven packets start rows at 0, 3 and 6, holding 3, 3 and 1; the `min` keeps the last
        // row's end within the list.
        for (size_t first = 0; first < packets->size(); first += kPerRow) {
            const auto begin = packets->begin() + static_cast<std::ptrdiff_t>(first);
            rows.emplace_back(begin, begin + static_cast<std::ptrdiff_t>(std::min(kPerRow, packets->size() - first)));
        }
    }
    // Asked before the rows are moved into the list, because afterwards `rows` no longer tells
    // whether there were any.
    setVisible("Image_19", rows.empty());
    _list->initItems(std::move(rows));
    if (const proto::U30860* config = model().getHongBaoCfgData(actId()))
        setText("Text_3",
                config::lang.format(OperateHongBaoTexts::kPacketCount, packets ? packets->size() : 0, config->red_max));
}

}  // namespace game
