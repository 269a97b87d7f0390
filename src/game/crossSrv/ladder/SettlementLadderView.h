// The end of a ladder fight: the win or loss banner, the points gained or lost and up to three rewards. Its button
// leaves the fight; its count only closes it.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/CloseCountdown.h"
#include "game/common/SettlementCtrl.h"

namespace game {

class SettlementLadderView final : public ViewWith<SettlementRecord> {
public:
    static constexpr int kCloseSeconds = 10;
    static constexpr int kCells = 3;
    /// How far the points line drops when there is nothing to show under it.
    static constexpr float kNoRewardDrop = 50;

private:
    void init() override;
    void openViewCallBack() override;
    void leave();

    CloseCountdown _countdown{scope()};
};

}  // namespace game
