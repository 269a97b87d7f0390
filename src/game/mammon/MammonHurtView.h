// The three players with the largest shares of the damage on the god of wealth, as the last ranking told. It draws
// once, as it opens; a ranking that comes while it is open waits for the next opening.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class MammonHurtView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
