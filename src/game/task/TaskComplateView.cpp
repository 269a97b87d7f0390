/*
 * Starts the countdown only if the base class's opening left the window open.
 */
#include "game/task/TaskComplateView.h"

#include "sys/Time.h"

namespace game {

void TaskComplateView::openViewCallBack() {
    TaskRewardWindow::openViewCallBack();
    if (isOpen()) startCountdown(sys::Time::instance->getServerTime() + kSeconds);
}

}  // namespace game
