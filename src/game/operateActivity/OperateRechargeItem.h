// A reward of the daily recharge page: its title, its first four rewards, how much has been recharged while its day
// is the one due, and its claim button with a red dot or the claimed stamp.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/OperateActivityModel.h"

namespace game {

class OperateRechargeItem final : public TemplateWith<OperateRow> {
public:
    void reset(OperateRow row);

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
    void onBtnClick();
};

}  // namespace game
