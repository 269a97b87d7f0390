// The tower's side panel: the floor, the target with its count, the floor's rewards (those of a first clear on a
// floor not cleared before), and the next milestone above the best floor with its reward.
#pragma once

#include "game/fuben/info/FuBenInfoFrame.h"

namespace game {

class FuBenPataInfoView final : public FuBenInfoFrame<BaseView> {
public:
    void setData(const FubenFightInfo& info) override;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    /// Going on to the next floor: the panel draws the new floor's target afresh.
    void resetPataInfoView();
    void showFloor(const FubenFightInfo& info) const;
    void showMilestone(int cell, int bestCell) const;

    int _prevCell = 0;  ///< The highest floor shown.
};

}  // namespace game
