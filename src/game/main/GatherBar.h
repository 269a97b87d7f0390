// The bar on the main screen that fills while the player gathers.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class GatherBar final : public UITemplate {
public:
    void show();
    /// Has no effect while no scene runs.
    void hide();
    /// Without a text, it says that gathering is under way.
    void setTxt(std::string_view text = {});
    void setPercent(int percent);

private:
    void init() override { _uiPath = "src/data/ui/main/GatherBar"; }
    void openViewCallBack() override { root().setVisible(false); }
};

}  // namespace game
