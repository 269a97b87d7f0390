/*
 * Switches a tab between its faces by visibility alone: both labels are loaded in one call
 * beforehand, so that a change of selection has nothing to load.
 */
#include "game/common/TabButton.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "util/tools/RedPoint.h"

namespace game {

void TabButton::setLabels(std::string_view sheet, std::string_view normal, std::string_view selected) {
    get<engine::Sprite>("text_n").loadCSprite(sheet, normal);
    get<engine::Sprite>("text_s").loadCSprite(sheet, selected);
}

void TabButton::setPop(bool show) {
    util::Tools::addRedPoint(root(), show);
}

void TabButton::showSelected(bool selected) {
    setVisible("tab_n", !selected);
    setVisible("tab_s", selected);
}

}  // namespace game
