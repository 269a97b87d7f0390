/*
 * Ties a page to its event: each helper looks the event up in the shared model by `actId()` and
 * passes what it finds to the countdown or the showcase.
 */
#include "game/operateActivity/OperatePage.h"

#include "engine/ui/Text.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "util/tools/ToolTexts.h"

namespace game {

void OperatePage::close() {
    // Goes before the base closes, as the showcase works on widgets of this page's layout.
    _showcase.clear();
    UITemplate::close();
}

OperateActivityCtrl& OperatePage::ctrl() {
    return *OperateActivityCtrl::instance;
}

const OperateActivityModel& OperatePage::model() {
    return ctrl().model();
}

void OperatePage::setActTime(std::string_view textName) {
    _countdown.toServerTime(model().getActEndTime(actId()),
                            util::Countdown::timeLeftInto(text(textName), util::ToolTexts::kEventTimeLeft));
}

void OperatePage::showAd() {
    // Repeated at each redraw at little cost, since a layout already attached returns at once.
    _showcase.attach(*this);
    const proto::U30891* cfg = model().getCfgData(actId());
    _showcase.showAd(cfg ? cfg->res_id : std::string());
}

void OperatePage::fillShowcase(OperateShowcase::FillOptions options) {
    _showcase.attach(*this);
    const proto::U30891* cfg = model().getCfgData(actId());
    // Without a display row the showcase is still filled, with empty texts, so that nothing from
    // an earlier fill stays.
    if (!cfg) return _showcase.fill({}, {}, options);
    _showcase.fill(cfg->res_id, cfg->res_id2, options);
}

std::vector<ItemInfo> itemsOf(std::span<const proto::ActItem> items) {
    std::vector<ItemInfo> infos;
    infos.reserve(items.size());
    for (const proto::ActItem& item : items) infos.emplace_back(item.base_id, item.quantity, item.bind);
    return infos;
}

}  // namespace game
