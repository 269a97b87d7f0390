// The experience potions, offered while the experience dungeon runs: the first to use, or to buy when none is held;
// the second to use, shown only while one is held. A tap outside the panel closes it.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class FuBenJingyanItemView final : public BaseView {
public:
    void init() override;

private:
    void openViewCallBack() override;

    void setData();
    void onButtonAClick();
    void onButtonBClick();
};

}  // namespace game
