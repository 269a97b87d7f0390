// The character window.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class InterfaceCtrl final : public BaseCtrl<InterfaceCtrl> {
public:
    /// Tab 1 is the role's, and tab n + 1 that of advancement line n.
    void showView(int tab = 1);
    /// Builds the window hidden, so that later requests only show it.
    void initView();

private:
    void init() override;
};

}  // namespace game
