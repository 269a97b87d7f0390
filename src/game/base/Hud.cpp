#include "game/base/Hud.h"

#include "game/main/MainView.h"

namespace game {

void Hud::hideUI(std::initializer_list<HudSlot> slots) {
    if (MainView::instance) MainView::instance->hideUI(slots);
}

void Hud::showAllUI() {
    if (MainView::instance) MainView::instance->showAllUI();
}

void Hud::onlyShowActivityButton(bool flag) {
    if (MainView::instance) MainView::instance->onlyShowActivityButton(flag);
}

void Hud::showSkillPanel() {
    if (MainView::instance) MainView::instance->showSkillPanel();
}

void Hud::unfoldButtons() {
    if (!MainView::instance) return;
    MainView::instance->activityOpenButtonOnClick();
    MainView::instance->basicOpenButtonOnClick();
}

engine::Node* Hud::getButton(HudSlot panel, std::string_view atom, bool orMenuButton) {
    return MainView::instance ? MainView::instance->getButton(panel, atom, orMenuButton) : nullptr;
}

engine::Node* Hud::getActivityOpenButton() {
    return MainView::instance ? MainView::instance->getActivityOpenButton() : nullptr;
}

UITemplate* Hud::panelIn(HudSlot slot) {
    return MainView::instance ? MainView::instance->getPanel<UITemplate>(slot) : nullptr;
}

void Hud::addActivityButton(const ActivityButton& record) {
    if (MainView::instance) MainView::instance->addActivityButton(record);
}

void Hud::removeActivityButton(const ActivityButton& record) {
    if (MainView::instance) MainView::instance->removeActivityButton(record);
}

void Hud::setIsVisibleMailButton(int mailCount) {
    if (MainView::instance) MainView::instance->setIsVisibleMailButton(mailCount);
}

void Hud::setNoticeCount(std::string_view button, int count) {
    if (MainView::instance) MainView::instance->setNoticeCount(button, count);
}

void Hud::showTaskFinishedImg() {
    if (MainView::instance) MainView::instance->showTaskFinishedImg();
}

void Hud::showLevelUpLayer() {
    if (MainView::instance) MainView::instance->showLevelUpLayer();
}

void Hud::flyBindGold(engine::Node& from, engine::Node& via) {
    if (MainView::instance) MainView::instance->flyBindGold(from, via);
}

}  // namespace game
