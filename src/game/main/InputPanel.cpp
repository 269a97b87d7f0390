#include "game/main/InputPanel.h"

#include "engine/ui/TextField.h"

namespace game {

void InputPanel::init() {
    _uiPath = "src/data/ui/main/InputPanelUI";
    on("hide", &InputPanel::hide);
}

void InputPanel::show(std::string_view placeholder) {
    root().setVisible(true);
    updateMsg("");
    get<engine::TextField>("text").setPlaceHolder(placeholder);
}

}  // namespace game
