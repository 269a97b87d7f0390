/*
 * Draws one tab from its data: a flush sets title, look and dot, while a change of choice swaps
 * only the look.
 */
#include "game/shop/ShopTab.h"

#include "util/tools/RedPoint.h"

namespace game {

void ShopTab::init() {
    _uiPath = "src/data/ui/shop/ShopTabUI";
}

void ShopTab::onFlush() {
    setText("tabText", data().name);
    selectChange(isSelect());
    util::Tools::addRedPoint(root(), data().dot);
}

void ShopTab::selectChange(bool isSelected) {
    setVisible("tab_n", !isSelected);
    setVisible("tab_s", isSelected);
}

}  // namespace game
