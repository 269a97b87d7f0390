/*
 * The list is filled from the configuration already held, without waiting for an answer to
 * `sendActivityByID`. Later changes of the purchases and claims reach the rows through their own
 * listener, so the page does not pass them on.
 */
#include "game/crossActivity/CrossTuanGouView.h"

#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

const OperatePageRegistration<CrossTuanGouView> kPage(OperateActivityType::ACT_CROSS_TUANGOU);

/// Four rows show at once; one more scrolls in.
constexpr int kVisibleRows = 4;

}  // namespace

// Groups numbered 1, 2 and 4 give two rows, and a null map gives none. The rows are copies, so
// they do not depend on the map afterwards.
std::vector<TuanGouGroup> CrossTuanGouView::groupsOf(const std::map<int64_t, TuanGouGroup>* groups) {
    std::vector<TuanGouGroup> rows;
    if (!groups) return rows;
    for (int64_t number = 1;; ++number) {
        const auto found = groups->find(number);
        if (found == groups->end()) break;
        rows.push_back(found->second);
    }
    return rows;
}

void CrossTuanGouView::init() {
    _uiPath = "src/data/ui/crossActivity/CrossTuanGou";
}

void CrossTuanGouView::openViewCallBack() {
    _rows = util::Tools::listViewOptimize<CrossTuanGouItem>(get<engine::ListView>("listView"), kVisibleRows);
    // Until the event's groups have come there is nothing to list.
    _rows->setEmptyHint();
    showAd();
    _rows->initItems(groupsOf(model().getCrossTuanGouCfg(actId())));
    setActTime();
    OpenActivityCtrl::sendActivityByID(actId());
}

}  // namespace game
