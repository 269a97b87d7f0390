// A reward of the total charge page: its title, its first four rewards, the total recharged against its target, and
// its claim button or the claimed stamp.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/OperateActivityModel.h"

namespace game {

class OperateTotalChargeItem final : public TemplateWith<OperateRow> {
public:
    void reset(OperateRow row);

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
    void onBtnClick();
};

}  // namespace game
