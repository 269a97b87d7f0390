/*
 * Opens the strip on demand and passes the typed text to it by an event, so updateMsg needs no
 * panel at hand.
 */
#include "game/main/InputPanelCtrl.h"

#include "data/cfg/Lang.h"
#include "game/main/InputPanel.h"
#include "game/main/InputPanelEvent.h"
#include "game/main/MainTexts.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<InputPanelCtrl> kModule("inpultPanel");

constexpr engine::Vec2 kPosition{0, 660};

}  // namespace

void InputPanelCtrl::showPanel(std::string_view placeholder) {
    InputPanel& panel = view<InputPanel>();
    // Hiding only makes the root invisible, so a panel that is still open needs no new place or
    // parent, just the show below.
    if (!panel.isOpen()) {
        panel.open();
        panel.root().setPosition(kPosition);
        panel.setParent(&sys::LayerManager::instance->getMsgLayer());
    }
    panel.show(placeholder.empty() ? config::lang[MainTexts::kPlaceholder] : placeholder);
}

void InputPanelCtrl::updateMsg(std::string_view message) {
    sys::fire(InputPanelEvent::INPUT_CHANGED, std::string(message));
}

void InputPanelCtrl::hidePanel() {
    if (InputPanel* panel = shown<InputPanel>()) panel->hide();
}

}  // namespace game
