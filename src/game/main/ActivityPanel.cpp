#include "game/main/ActivityPanel.h"

#include "engine/base/Log.h"

namespace game {

void ActivityPanel::init() {
    _uiPath = "src/data/ui/main/ActivityPanel";
    notBuilt("ActivityPanel");
}

void ActivityPanel::addButton(const FuncButtonRow&) {
    notBuilt("ActivityPanel::addButton");
}

engine::Node* ActivityPanel::addButtonByMove(const FuncButtonRow&, bool) {
    notBuilt("ActivityPanel::addButtonByMove");
    return nullptr;
}

engine::Node* ActivityPanel::getButton(std::string_view) const {
    notBuilt("ActivityPanel::getButton");
    return nullptr;
}

engine::Node* ActivityPanel::getButton(int) const {
    notBuilt("ActivityPanel::getButton");
    return nullptr;
}

void ActivityPanel::addActivityButton(const ActivityButton&) {
    notBuilt("ActivityPanel::addActivityButton");
}

void ActivityPanel::removeActivityButton(const ActivityButton&) {
    notBuilt("ActivityPanel::removeActivityButton");
}

void ActivityPanel::syncOperateIconRedPoint(std::string_view, bool) {
    notBuilt("ActivityPanel::syncOperateIconRedPoint");
}

void ActivityPanel::activityOpenButtonOnClick() {
    notBuilt("ActivityPanel::activityOpenButtonOnClick");
}

}  // namespace game
