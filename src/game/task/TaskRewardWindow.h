// What the two reward windows of a finished task share: its text and rewards, a button that hands it in, a close button
// that does not, and a countdown that hands it in by itself.
#pragma once

#include "game/base/BaseView.h"
#include "util/tools/Countdown.h"

namespace config {
struct TaskRow;
}

namespace game {

class TaskRewardWindow : public ViewWith<const config::TaskRow*> {
public:
    const config::TaskRow* task() const { return _taskCfg; }

protected:
    static constexpr int kOrder = 9;

    void init() override;
    void openViewCallBack() override;
    /// Counts down to a server time and then hands the task in.
    void startCountdown(int64_t endTime);
    /// Counts down steps of `frames` frames and then hands the task in.
    void startSteps(int steps, int frames);
    /// Hands the task in and closes.
    void btnClickOne();

    const config::TaskRow* _taskCfg = nullptr;

private:
    void updateItem();
    void showLeft(int64_t left);

    util::Countdown _countdown{scope()};
};

}  // namespace game
