// A row of the flash-sale list beside quick purchase: the goods, their former and sale prices, and the buy button.
#pragma once

#include "game/base/UITemplate.h"
#include "game/openActivity/OpenActivityModel.h"

namespace game {

class FlashScaleQuickItem final : public TemplateWith<FlashSaleRow> {
public:
    void reset(const FlashSaleRow& row);

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
    void buyBtnClick();

    FlashSaleRow _row;
};

}  // namespace game
