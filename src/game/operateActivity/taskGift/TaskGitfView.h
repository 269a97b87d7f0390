// The page of a task gift event: its showcase, its targets with their progress, claimable ones first, and the time
// left. It redraws every row whenever the event's data, description or a claim result has been applied.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/taskGift/TaskGiftItem.h"

namespace game {

class TaskGitfView final : public OperatePage {
public:
    void init() override;
    void updateData() { setData(); }

private:
    void openViewCallBack() override;
    void setData();

    engine::Handle<util::RecyclingList<TaskGiftItem>> _rows;
};

}  // namespace game
