// One tier of the recharge screen: its picture, the gold it buys, its price and, until it is bought, its bonus. A
// touch buys it, unless the player is dragging the list.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

struct ChargeItemParam {
    int tierIndex = 0;
    bool showBadge = true;
};

class ChargeItem final : public TemplateWith<ChargeItemParam> {
private:
    void init() override;
    void openViewCallBack() override;
    void onClick();
};

}  // namespace game
