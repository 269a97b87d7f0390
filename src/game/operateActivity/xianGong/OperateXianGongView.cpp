#include "game/operateActivity/xianGong/OperateXianGongView.h"

#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

const OperatePageRegistration<OperateXianGongView> kOperateXianGongViewPage(OperateActivityType::ACT_XIANGONG);

/// Four lines show at once; one more scrolls in.
constexpr int kVisibleLines = 4;

}  // namespace

void OperateXianGongView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateXianGongUI";
}

void OperateXianGongView::openViewCallBack() {
    _lines =
        util::Tools::listViewOptimize<OperateXianGongRrewardItem>(get<engine::ListView>("listView"), kVisibleLines);
    // Until the event's lines have come there is nothing to list.
    _lines->setEmptyHint();
    listen(OperateActivityEvent::SYNC_XIANGONG_HIS, [this](uint32_t event) {
        if (event == actId()) setList();
    });
    if (std::string rule = guildEventRule(model(), actId()); !rule.empty()) setText("ruleText", rule);
    showAd();
    setList();
}

void OperateXianGongView::setList() {
    const OperateActivityModel& events = model();
    // The state is the only key: lines of one state keep no set order.
    _lines->initItems(linesByStatus(
        actId(), events.getActCfgData(actId()), [&](uint32_t lib) { return events.checkXianGongStatus(actId(), lib); },
        false));
}

}  // namespace game
