#include "game/operateActivity/OperateActivityBtn.h"

#include "game/operateActivity/OperateActivityCtrl.h"

namespace game {

void OperateActivityBtn::init() {
    _uiPath = "src/data/ui/operateActivity/OperateActivityBtn";
}

void OperateActivityBtn::openViewCallBack() {
    selectChange(isSelect());
    setRedPoint(false);
}

void OperateActivityBtn::onFlush() {
    const proto::U30891* cfg = getData() ? OperateActivityCtrl::instance->model().getCfgData(getActId()) : nullptr;
    const std::string_view name = cfg ? std::string_view(cfg->name) : std::string_view();
    setText("tabText_n", name);
    setText("tabText_s", name);
}

void OperateActivityBtn::selectChange(bool isSelected) {
    setVisible("tab_s", isSelected);
    setVisible("tab_n", !isSelected);
}

void OperateActivityBtn::setRedPoint(bool show) {
    setVisible("red_point", show);
}

bool OperateActivityBtn::hasRedPoint() const {
    return node("red_point").isVisible();
}

}  // namespace game
