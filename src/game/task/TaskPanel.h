// The list of tasks at the left edge of the main screen: every held task, main task first, then the offline-hang item.
// A second tab shows the player's team. It slides out to the left and back, and every change of the list asks the task
// controller to pick and start the automatic run.
#pragma once

#include <map>

#include "data/cfg/TaskData.h"
#include "game/base/UITemplate.h"
#include "util/tools/SlidingPanel.h"

namespace engine {
class ListView;
}

namespace game {

class HookPanel;
class TaskItem;

class TaskPanel final : public UITemplate {
public:
    static constexpr float kItemSpacing = 4;

    TaskPanel();
    ~TaskPanel() override;

    /// Shown: visible, listening, and rebuilt.
    void show();
    void hide();
    bool isShow() const { return _isShow; }
    void closeView() { slideOut(); }
    void updataTaskList();
    void tabChange(int tag);

    // For the tutorial

    /// The root of the first entry of that type.
    engine::Node* getTaskItemByType(config::TaskType type) const;
    engine::ListView* taskListView() const;
    /// 0 at the top, 100 at the bottom; 0 when there is nothing to scroll.
    float getPercent() const;
    void jumpToPercent(float percent);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void addTask(int taskId);
    void removeTask(int taskId);
    /// The entry for a held task; null when the table lacks the task.
    TaskItem* makeItem(int taskId, int64_t progress, engine::Owned<engine::Node>& root);
    void followUp();
    void onListMoved();
    void slideOut();
    void slideIn();
    void closeButtonOnClick();
    void openButtonOnClick();
    void tabOnClick(engine::Widget& sender);
    void creatTeamClick();
    /// Three member rows, from the top.
    void fillTeamPage();
    void updateTaskRed();

    bool _isShow = false;
    bool _isClose = false;
    bool _isFristOpenTeam = true;
    std::map<int, engine::Handle<TaskItem>> _taskItemList;
    engine::Handle<HookPanel> _hookPanel;
    float _list_Y = 0;
    float _finalPer = 0;
    sys::Scope _shown;  ///< What it hears while shown.
    util::SlidingPanel _slide;
    std::vector<engine::Handle<engine::Node>> _teamRows;
};

}  // namespace game
