// What the two reward windows of a finished task share: its text and rewards, a button that hands it in, a close button
// that does not, and a countdown that hands it in by itself.
#pragma once

#include "game/base/BaseView.h"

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
    /// Shows the seconds or steps left.
    void showLeft(int64_t left);
    /// Hands the task in and closes.
    void btnClickOne();

    const config::TaskRow* _taskCfg = nullptr;

private:
    void updateItem();
};

}  // namespace game
