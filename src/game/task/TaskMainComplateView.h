// The reward window of a main or side task. It hands the task in on its button, or by itself after nine steps of 60
// frames. The controller keeps one; asked again while it is open, it goes on with its first task.
#pragma once

#include "game/task/TaskRewardWindow.h"

namespace game {

class TaskMainComplateView final : public TaskRewardWindow {
public:
    static constexpr int kSteps = 10;
    static constexpr int kStepFrames = 60;

private:
    void openViewCallBack() override;
};

}  // namespace game
