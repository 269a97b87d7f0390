// One level's button of the VIP window: "VIP n", a red dot while the level is reached and its gift waits, and the
// selection frame of the level shown.
#pragma once

#include "game/base/ItemTemplate.h"

namespace game {

class VipBtnItem final : public ItemOf<int> {
private:
    void init() override;
    void onFlush() override;
    void selectChange(bool isSelected) override;
};

}  // namespace game
