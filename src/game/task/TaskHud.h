// The task list and the story panel, which take turns at the left edge of the main screen: the story panel while the
// main task belongs to a chapter of the story, the list otherwise. These give null while the main screen is not open.
#pragma once

namespace engine {
class Node;
}

namespace game {

class GuideTaskPanel;
class TaskPanel;

namespace TaskHud {

TaskPanel* taskPanel();
GuideTaskPanel* storyPanel();
/// Shows the story panel or the list, and draws a new full list of tasks afresh.
void updateTaskPanelShow();
/// The story panel's main task while it shows, else the list's first main task.
engine::Node* getMainTaskItem();
engine::Node* getDaliyTaskItem();

}  // namespace TaskHud
}  // namespace game
