#include "game/task/TaskComplateView.h"

#include "sys/Time.h"

namespace game {

void TaskComplateView::openViewCallBack() {
    TaskRewardWindow::openViewCallBack();
    if (!isOpen()) return;
    _endTs = sys::Time::instance->getServerTime() + kSeconds;
    countTime();
    addTimer(1000, &TaskComplateView::countTime, sys::kRepeat);
}

void TaskComplateView::countTime() {
    const int64_t left = _endTs - sys::Time::instance->getServerTime();
    if (left < 1) return btnClickOne();
    showLeft(left);
}

}  // namespace game
