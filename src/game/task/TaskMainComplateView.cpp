#include "game/task/TaskMainComplateView.h"

#include "game/main/MainEvent.h"
#include "game/task/TaskEvent.h"

namespace game {

void TaskMainComplateView::openViewCallBack() {
    TaskRewardWindow::openViewCallBack();
    if (!isOpen()) return;
    _cdTime = kSteps;
    enterFrame();
    listen(TaskEvent::CLOSE_TASK_COM_VIEW, [this] { close(); });
    addFrame(kStepFrames, &TaskMainComplateView::enterFrame, sys::kRepeat);
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = 2, .id = Value("taskCom")});
}

void TaskMainComplateView::enterFrame() {
    if (--_cdTime > 0) return showLeft(_cdTime);
    btnClickOne();
}

}  // namespace game
