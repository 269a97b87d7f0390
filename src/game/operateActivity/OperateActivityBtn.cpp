/*
 * Captions a tab with its event's name from the stored display, or with nothing while the tab has
 * no event or no display.
 */
#include "game/operateActivity/OperateActivityBtn.h"

#include "game/operateActivity/OperateActivityCtrl.h"

namespace game {

void OperateActivityBtn::init() {
    _uiPath = "src/data/ui/operateActivity/OperateActivityBtn";
}

void OperateActivityBtn::onFlush() {
    const proto::U30891* cfg = getData() ? OperateActivityCtrl::instance->model().getCfgData(getActId()) : nullptr;
    setCaption(cfg ? std::string_view(cfg->name) : std::string_view());
}

}  // namespace game
