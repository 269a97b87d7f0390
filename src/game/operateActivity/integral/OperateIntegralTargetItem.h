// One task of the points event: its icon, the points it gives with the completions so far, and the button that leads
// to where it is done, disabled once the task was done when the page opened.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/integral/IntegralRules.h"

namespace game {

class OperateIntegralTargetItem final : public TemplateWith<IntegralTask> {
public:
    void init() override;
    void reset(IntegralTask task);

private:
    void openViewCallBack() override;
    void draw();
    void onBtnClick();
};

}  // namespace game
