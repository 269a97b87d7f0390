// Owns the strip that mirrors an input field. The field's screen drives it from the field's events.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class InputPanelCtrl final : public BaseCtrl<InputPanelCtrl> {
public:
    /// Without a placeholder, it asks for text in general words.
    void showPanel(std::string_view placeholder = {});
    void updateMsg(std::string_view message);
    void hidePanel();
};

}  // namespace game
