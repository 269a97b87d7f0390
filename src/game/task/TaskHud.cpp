/*
 * Decides which of two panels holds the left edge, and passes task and level changes on to the
 * story panel. Both panels are looked up in the HUD on each call, so no pointer is kept here that
 * could outlive the main screen. The opening of the list panel and an added task both end in
 * switchTaskPanels, which hides one panel before it shows the other. Handlers for the story panel
 * go through shownStoryPanel and do nothing while the list shows.
 */
#include "game/task/TaskHud.h"

#include "data/cfg/TaskData.h"
#include "engine/ui/ListView.h"
#include "game/TaskEvent.h"
#include "game/base/Hud.h"
#include "game/guide/GuideEvent.h"
#include "game/main/HudRegistration.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/task/GuideTaskPanel.h"
#include "game/task/TaskCtrl.h"
#include "game/task/TaskPanel.h"
#include "sys/Globals.h"

namespace game {
namespace {

bool mainTaskIsInChapter() {
    // A main task id without a row counts as outside a chapter, so the list is what shows then.
    const config::TaskRow* task = config::TaskData.DATA1.find(TaskCtrl::instance->mainTaskId());
    return task && task->polt;
}

/// Null while the task list shows in its place.
GuideTaskPanel* shownStoryPanel() {
    GuideTaskPanel* story = TaskHud::storyPanel();
    return story && story->isShow() ? story : nullptr;
}

void switchTaskPanels(bool rebuild) {
    TaskPanel* list = TaskHud::taskPanel();
    GuideTaskPanel* story = TaskHud::storyPanel();
    if (!list || !story) return;

    if (mainTaskIsInChapter() && !globals.IS_EXAMINE) {
        list->hide();
        story->show();
        story->updateData();
    } else {
        story->hide();
        // A new full list of tasks is drawn afresh even where the list shows already.
        rebuild && list->isShow() ? list->updataTaskList() : list->show();
    }
}

void updateTaskPanelData(int taskId) {
    if (GuideTaskPanel* story = shownStoryPanel()) story->updatePaintView(taskId);
}

void updateLev() {
    if (GuideTaskPanel* story = shownStoryPanel()) story->updateData();
}

/// The list of the task panel, which the tutorial's idle steps point into and widen while they run.
constexpr const char* kTaskList = "taskListView";
constexpr engine::Size kWideTaskList{400, 297};
constexpr engine::Size kNarrowTaskList{250, 297};

void setTaskListWide(bool wide) {
    TaskPanel* panel = TaskHud::taskPanel();
    auto* list = panel ? dynamic_cast<engine::ListView*>(panel->getNodeByName(kTaskList)) : nullptr;
    if (!list) return;
    // The position is carried over the resize as a share of the scroll range: content 597 high in
    // the 297 window has a range of 300, so an offset of 150 gives 50 percent. Content that fits
    // has no range to divide by and counts as the top.
    const float range = list->getInnerContainerSize().height - list->getContentSize().height;
    const float percent = range > 0 ? 100 * list->getScrollOffset().y / range : 0;
    list->setContentSize(wide ? kWideTaskList : kNarrowTaskList);
    list->jumpToPercentVertical(percent);
}

void followTasks(sys::Scope& scope) {
    // An added task may be the main task that begins or ends a chapter, so the choice of panel is
    // made again. With false, a list that already shows is not rebuilt, because its own TASK_ADD
    // listener inserts the one entry.
    scope.listen(TaskEvent::TASK_ADD, [] { switchTaskPanels(false); });
    scope.listen(GuideEvent::WIDEN_TASK_LIST, &setTaskListWide);
    scope.listen(TaskEvent::TASK_COMPLETE, &updateTaskPanelData);
    scope.listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &updateLev);
}

// The tasks may have come while the main screen's sheets were loading.
const HudPanelRegistration<TaskPanel> kList(HudSlot::TaskPanel, "TaskPanelNode",
                                            {.follow = &followTasks, .opened = &TaskHud::updateTaskPanelShow});
const HudPanelRegistration<GuideTaskPanel> kStory(HudSlot::GuideTaskPanel, "GuideTaskPanelNode");

}  // namespace

TaskPanel* TaskHud::taskPanel() {
    return Hud::getPanel<TaskPanel>(HudSlot::TaskPanel);
}

GuideTaskPanel* TaskHud::storyPanel() {
    return Hud::getPanel<GuideTaskPanel>(HudSlot::GuideTaskPanel);
}

void TaskHud::updateTaskPanelShow() {
    switchTaskPanels(true);
}

engine::Node* TaskHud::getMainTaskItem() {
    // The story panel is asked first because hiding the list does not empty it, so it may still
    // hold an entry for the main task.
    if (GuideTaskPanel* story = shownStoryPanel()) return story->getMainTaskItem();
    return taskPanel() ? taskPanel()->getTaskItemByType(config::TaskType::Main) : nullptr;
}

engine::Node* TaskHud::getDaliyTaskItem() {
    return taskPanel() ? taskPanel()->getTaskItemByType(config::TaskType::Daily) : nullptr;
}

}  // namespace game
