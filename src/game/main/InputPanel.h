// The strip along the top of the screen that mirrors what the player types while the soft keyboard covers the field.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class InputPanel final : public UITemplate {
public:
    /// Starts empty.
    void show(std::string_view placeholder);
    void hide() { root().setVisible(false); }

private:
    void init() override;
    void openViewCallBack() override;
    void updateMsg(std::string_view message) { setText("text", message); }
};

}  // namespace game
