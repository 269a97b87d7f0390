// A gift bag of the timed gift bag page: its sale tag, title and first four items, its list price struck through and
// its sale price, and its buy button with the purchases left, or the sold-out stamp.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/OperateActivityModel.h"

namespace game {

class TimedBagItem final : public TemplateWith<OperateRow> {
public:
    void reset(OperateRow row);

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
    /// Buys the bag, after the gold check and the question that the player can silence for the day.
    void getChargeGift();
};

}  // namespace game
