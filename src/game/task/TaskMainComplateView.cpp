/*
 * Adds a countdown in frame steps and the tutorial's close signal to the shared reward window,
 * then announces that it is open.
 */
#include "game/task/TaskMainComplateView.h"

#include "game/TaskEvent.h"
#include "game/base/Hud.h"

namespace game {

void TaskMainComplateView::openViewCallBack() {
    TaskRewardWindow::openViewCallBack();
    // The base closes the window when it got no task; the countdown and the announcement must not
    // follow then.
    if (!isOpen()) return;
    startSteps(kSteps - 1, kStepFrames);
    listen(TaskEvent::CLOSE_TASK_COM_VIEW, [this] { close(); });
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = 2, .id = Value("taskCom")});
}

}  // namespace game
