// The popup of a growth line's new step: its name and numeral, the line's figure, the power before with its gain, the
// attribute gains and the step's rewards. It counts ten seconds down and closes itself, or at once on its receive
// button; it sends nothing. Each step-up opens one of its own.
#pragma once

#include "game/base/BaseView.h"
#include "game/effect/EffectSlot.h"
#include "game/exterior/ExteriorData.h"
#include "game/tools/UIModel.h"

namespace game {

/// What the popup shows for a step-up that the open screen saw: its record carries the values from before.
AdvanceSuccessData successDataOf(const ExteriorStepData& data);

/// The seconds that the popup counts down from; it closes one second after showing 0.
inline constexpr int kSuccessSeconds = 10;

class AdvancedSuccessView final : public ViewWith<AdvanceSuccessData> {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showStep();
    void showAttrs();
    void showRewards();
    void updateTimer();

    UIModel _model;
    int _left = kSuccessSeconds;
    EffectSlot _bannerEffect;
    EffectSlot _burstEffect;
};

}  // namespace game
