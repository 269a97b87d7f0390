// The reward window of a ring task: one for each completion, several at once if need be, each handing its task in by
// itself ten seconds of server time after it opened.
#pragma once

#include "game/task/TaskRewardWindow.h"

namespace game {

class TaskComplateView final : public TaskRewardWindow {
public:
    static constexpr int kSeconds = 10;

private:
    void openViewCallBack() override;
};

}  // namespace game
