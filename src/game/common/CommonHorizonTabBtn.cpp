/*
 * Swaps the tab's normal and selected backgrounds, and reports its size for the strip's layout.
 */
#include "game/common/CommonHorizonTabBtn.h"

#include "engine/ui/ImageView.h"

namespace game {

void CommonHorizonTabBtn::init() {
    _uiPath = "src/data/ui/common/CommonHorizonTabBtnUI";
    on("onClickIcon", &CommonHorizonTabBtn::onClickIcon);
}

void CommonHorizonTabBtn::setBackgrounds(std::string_view sheet, std::string_view normal, std::string_view selected) {
    image("btn_n").loadCSprite(sheet, normal);
    image("btn_s").loadCSprite(sheet, selected);
}

engine::Size CommonHorizonTabBtn::getContentSize() const {
    // The background's width and height trade places: a node of 120 by 40 gives a tab 40 wide and
    // 120 tall.
    const engine::Size lying = node("btn_n").getContentSize();
    return {lying.height, lying.width};
}

void CommonHorizonTabBtn::showSelected(bool selected) {
    setVisible("btn_n", !selected);
    setVisible("btn_s", selected);
    if (selected) setArrowFlipped(true);
}

}  // namespace game
