// One tier of the points event: the player's points against the tier's, its rewards, and its claim button or the
// stamp of its claim. The button follows the tier's state each second; the points shown are those of its binding.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/integral/IntegralRules.h"
#include "util/tools/TapGuard.h"

namespace game {

class OperateIntegralRewardItem final : public TemplateWith<IntegralTier> {
public:
    void init() override;
    void reset(IntegralTier tier);
    void checkRedPoint();

private:
    void openViewCallBack() override;
    void draw();
    void onBtnClick();

    util::TapGuard _taps;
};

}  // namespace game
