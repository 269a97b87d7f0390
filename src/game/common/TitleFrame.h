// The bar across the top of a full-screen window: a return button, the title, and the player's gold, which it keeps
// current. Layouts nest it as "game/common/TitleFrame".
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class TitleFrame final : public UITemplate {
public:
    void setTitle(std::string_view sheet, std::string_view frame);
    /// What the return button does; as a rule it closes the window.
    void setReturnHandler(std::function<void()> handler) { _onReturn = std::move(handler); }
    /// Hides the gold.
    void hideProperty() { setVisible("hideNode", false); }

private:
    void init() override;
    void openViewCallBack() override;
    void initGold();

    std::function<void()> _onReturn;
};

}  // namespace game
