/*
 * Apart from naming the layout, each method only passes a name to notBuilt; getMainTaskItem gives
 * null, which a caller has to expect.
 */
#include "game/main/GuideTaskPanel.h"

#include "engine/base/Log.h"

namespace game {

void GuideTaskPanel::init() {
    _uiPath = "src/data/ui/main/GuideTaskUI";
    notBuilt("GuideTaskPanel");
}

void GuideTaskPanel::update() {
    notBuilt("GuideTaskPanel::update");
}

void GuideTaskPanel::updatePaintView(int) {
    notBuilt("GuideTaskPanel::updatePaintView");
}

engine::Node* GuideTaskPanel::getMainTaskItem() const {
    notBuilt("GuideTaskPanel::getMainTaskItem");
    return nullptr;
}

}  // namespace game
