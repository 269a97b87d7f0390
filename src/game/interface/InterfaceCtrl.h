// The character window.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class InterfaceCtrl final : public BaseCtrl<InterfaceCtrl> {
public:
    /// Builds the window hidden, so that later requests only show it.
    void initView();

private:
    void init() override;
};

}  // namespace game
