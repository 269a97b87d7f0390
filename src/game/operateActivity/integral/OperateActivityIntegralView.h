// The page of a points event: its picture, the time left, the tiers of points with their rewards and claims, the
// claimable ones first, and the tasks that earn the points, each with the way to where it is done.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/integral/OperateIntegralRewardItem.h"
#include "game/operateActivity/integral/OperateIntegralTargetItem.h"

namespace game {

class OperateActivityIntegralView final : public OperatePage {
public:
    void init() override;
    /// Orders and binds the tiers afresh, as after a claim.
    void setRewardList();

private:
    void openViewCallBack() override;
    void setTaskList();

    engine::Handle<util::RecyclingList<OperateIntegralRewardItem>> _tiers;
    engine::Handle<util::RecyclingList<OperateIntegralTargetItem>> _tasks;
};

}  // namespace game
