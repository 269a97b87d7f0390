#include "game/main/InputPanelCtrl.h"

#include "data/cfg/Lang.h"
#include "game/main/InputPanel.h"
#include "game/main/MainTexts.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<InputPanelCtrl> kModule("inpultPanel");

constexpr engine::Vec2 kPosition{0, 660};

}  // namespace

void InputPanelCtrl::addPanel() {
    _panel = scope().own(create<InputPanel>());
    _panel->open();
    _panel->root().setPosition(kPosition);
    _panel->setParent(&sys::LayerManager::instance->getMsgLayer());
}

void InputPanelCtrl::showPanel(std::string_view placeholder) {
    if (!_panel) addPanel();
    _panel->show(placeholder.empty() ? config::lang[MainTexts::kPlaceholder] : placeholder);
}

void InputPanelCtrl::updateMsg(std::string_view message) {
    if (_panel) _panel->updateMsg(message);
}

void InputPanelCtrl::hidePanel() {
    if (_panel) _panel->hide();
}

}  // namespace game
