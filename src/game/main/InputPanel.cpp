/*
 * Shows and hides the strip, and copies into its text field each message that INPUT_CHANGED
 * brings; show clears the old text before it sets the placeholder.
 */
#include "game/main/InputPanel.h"

#include "engine/ui/TextField.h"
#include "game/main/InputPanelEvent.h"

namespace game {

void InputPanel::init() {
    _uiPath = "src/data/ui/main/InputPanelUI";
    on("hide", &InputPanel::hide);
}

void InputPanel::openViewCallBack() {
    listen(InputPanelEvent::INPUT_CHANGED, [this](const std::string& message) { updateMsg(message); });
}

void InputPanel::show(std::string_view placeholder) {
    root().setVisible(true);
    updateMsg("");
    get<engine::TextField>("text").setPlaceHolder(placeholder);
}

}  // namespace game
