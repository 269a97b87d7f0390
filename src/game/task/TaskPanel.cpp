/*
 * Keeps the list's entries in step with the held tasks, by a full rebuild or by inserting and
 * removing single entries. A rebuild sorts by taskOrderKey and an insertion compares with the same
 * key through keyOf, so both lead to one order. _taskItemList finds an entry's template by task id
 * while the list view holds its root node, tagged with that id; the two must change together. The
 * listeners live in _shown, which show() fills and hide() ends, so a hidden panel misses changes
 * and show() has to rebuild.
 */
#include "game/task/TaskPanel.h"

#include <algorithm>

#include "data/cfg/MiscData.h"
#include "engine/base/Log.h"
#include "engine/ui/ListView.h"
#include "game/TaskEvent.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/hook/HookEvent.h"
#include "game/hook/HookPanel.h"
#include "game/operate/OperateCtl.h"
#include "game/task/TaskCtrl.h"
#include "game/task/TaskDailyItem.h"
#include "game/task/TaskDescItemView.h"
#include "game/task/TaskRules.h"
#include "game/team/TeamCtrl.h"
#include "game/team/TeamTaskItem.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using config::TaskType;

// The values must equal the tags of the two tab buttons in the layout, since tabOnClick passes the
// sender's tag straight to tabChange.
enum Tab { kTaskTab = 1, kTeamTab = 2 };

constexpr double kSlideSeconds = 0.1;
constexpr engine::Vec2 kRestingPlace{3.4F, -0.72F};
constexpr int kTeamRows = 3;

// Works out an entry's place from its template instead of a stored key. The hang entry is no
// TaskItem, so it falls through to the key made from HookPanel's own type and id.
int64_t keyOf(const engine::Node& entry) {
    const auto& owner = LayoutOwner::ownerOf(entry);
    if (const auto* item = dynamic_cast<const TaskItem*>(&owner); item && item->taskCfg()) {
        return taskOrderKey(static_cast<int>(item->taskCfg()->type), item->taskId());
    }
    return taskOrderKey(HookPanel::kType, HookPanel::kTaskId);
}

// A task entry reports its own height, which can include a margin that its node's size lacks; the
// hang entry has only the node's size.
float heightOf(const engine::Node& entry) {
    const auto& owner = LayoutOwner::ownerOf(entry);
    if (const auto* item = dynamic_cast<const TaskItem*>(&owner)) return item->getHeight();
    return entry.getContentSize().height;
}

}  // namespace

TaskPanel::TaskPanel() = default;
TaskPanel::~TaskPanel() = default;

void TaskPanel::init() {
    _uiPath = "src/data/ui/main/TaskPanel";
    on("closeButtonOnClick", &TaskPanel::closeButtonOnClick);
    on("openButtonOnClick", &TaskPanel::openButtonOnClick);
    on("tabOnClick", &TaskPanel::tabOnClick);
    on("creatTeamClick", &TaskPanel::creatTeamClick);
    on("onListMoved", [this](engine::Widget&, engine::WidgetEvent event) {
        if (event == engine::WidgetEvent::CONTAINER_MOVED) onListMoved();
    });
}

void TaskPanel::openViewCallBack() {
    // Opening leaves the panel invisible; show() makes it visible once it is known that the list
    // and not the story panel has the place.
    root().setVisible(false);
    engine::Node& panel = node("panel");
    _slide.attach(panel, {.seconds = kSlideSeconds,
                          .shownAt = kRestingPlace,
                          .hiddenAt = engine::Vec2{-panel.getContentSize().width, 0},
                          .showButton = node("openButton"),
                          .hideButton = node("closeButton")});
    // Must be read before the rebuild, which ends in onListMoved and tests the entries against
    // this window height.
    _list_Y = taskListView()->getContentSize().height;
    updataTaskList();
    tabChange(kTaskTab);
}

void TaskPanel::closeViewCallBack() {
    _shown.end();
    _isShow = false;
    _taskItemList.clear();
    _hookPanel = {};
}

void TaskPanel::show() {
    // A second call while shown would add every listener to _shown again, and each event would
    // then be handled twice.
    if (_isShow || !isOpen()) return;
    _shown.listen(TaskEvent::TASK_MAIN_PANEL_HIDE, [this] { slideOut(); });
    // A player who closed the panel with its button keeps it closed: the outside signal slides it
    // in only while _isClose is false.
    _shown.listen(TaskEvent::TASK_MAIN_PANEL_SHOW, [this] {
        if (!_isClose) slideIn();
    });
    _shown.listen(TaskEvent::TASK_ADD, [this](int taskId) { addTask(taskId); });
    _shown.listen(TaskEvent::TASK_DELETE, [this](int taskId) { removeTask(taskId); });
    _shown.listen(Hook::HOOK_INFO_UPDATE, [this] { updateTaskRed(); });
    listenToBagItem(
        _shown, [] { return config::MiscData.DATA1.hook_base_id.value; }, [this] { updateTaskRed(); });

    _isClose = false;
    // Lets the team page be filled and its data requested once per showing, on the first visit to
    // that tab.
    _isFristOpenTeam = true;
    root().setVisible(true);
    _isShow = true;
    updateTaskRed();
    updataTaskList();
    // The rebuild's followUp() skips the controller while isHangNoTask() holds; this call asks it
    // regardless.
    TaskCtrl::instance->selectAutoTask();
}

void TaskPanel::hide() {
    if (!_isShow) return;
    _shown.end();
    root().setVisible(false);
    _isShow = false;
}

engine::ListView* TaskPanel::taskListView() const {
    return dynamic_cast<engine::ListView*>(getNodeByName("taskListView"));
}

// The list

TaskItem* TaskPanel::makeItem(int taskId, int64_t progress, engine::Owned<engine::Node>& root) {
    // Gives the entry back twice: `root` carries the ownership, which the caller must put into the
    // list, and the returned pointer is for reading the entry meanwhile. A task without a row
    // leaves `root` empty and _taskItemList untouched.
    const config::TaskRow* task = config::TaskData.DATA1.find(taskId);
    if (!task) {
        engine::logWarning("任务表里没有id为{}的任务", taskId);
        return nullptr;
    }
    engine::Owned<TaskItem> item;
    if (task->type == TaskType::Daily || task->type == TaskType::Guild) {
        item = create<TaskDailyItem>();
    } else {
        item = create<TaskDescItemView>();
    }
    TaskItem& made = *item;
    made.open({.task = task, .progress = progress});
    root = UITemplate::intoRoot(std::move(item));
    // removeTask finds the entry's place in the list by this tag.
    root->setTag(taskId);
    _taskItemList[taskId] = made;
    return &made;
}

void TaskPanel::updataTaskList() {
    engine::ListView* list = taskListView();
    if (!list) return;
    // The hang item goes with the other entries, and comes back last.
    list->removeAllItems();
    _taskItemList.clear();
    _hookPanel = {};

    // Tasks without a row are left out here, as the key needs their type. The key comes first in
    // the pair so that the plain sort orders by it.
    std::vector<std::pair<int64_t, std::pair<int, int64_t>>> held;
    for (const auto& [id, progress] : TaskCtrl::instance->taskList()) {
        const config::TaskRow* task = config::TaskData.DATA1.find(id);
        if (task) held.push_back({taskOrderKey(static_cast<int>(task->type), id), {id, progress}});
    }
    std::ranges::sort(held);
    for (const auto& [key, entry] : held) {
        engine::Owned<engine::Node> root;
        if (makeItem(entry.first, entry.second, root)) list->pushBackCustomItem(std::move(root));
    }
    engine::Owned<HookPanel> hook = create<HookPanel>();
    _hookPanel = *hook;
    hook->open();
    list->pushBackCustomItem(UITemplate::intoRoot(std::move(hook)));
    // The layout has to be settled first, because onListMoved reads the entries' bounds to decide
    // which are visible.
    list->forceDoLayout();
    onListMoved();
    followUp();
}

void TaskPanel::addTask(int taskId) {
    engine::ListView* list = taskListView();
    // A task that already has an entry is left alone, so a repeated TASK_ADD cannot list it twice.
    if (!list || _taskItemList.contains(taskId)) return;
    const auto progress = TaskCtrl::instance->progressOf(taskId).value_or(0);
    engine::Owned<engine::Node> root;
    TaskItem* item = makeItem(taskId, progress, root);
    if (!item) return followUp();

    const int64_t key = taskOrderKey(static_cast<int>(item->taskCfg()->type), taskId);
    const float contentHeight = list->getInnerContainerSize().height;
    float passed = 0;
    // Stays 1, the bottom, if no entry has a larger key. Otherwise it becomes the share of the old
    // content above the new entry: two entries of 100 and 150 passed in a content of 500 give 0.5,
    // and the list jumps to 50 percent.
    _finalPer = 1;
    bool inserted = false;
    for (int i = 0; i < list->getItemCount(); ++i) {
        const engine::Node* entry = list->getItem(i);
        // The first entry with a larger key marks the place; inserting before it keeps the list
        // sorted without a rebuild.
        if (keyOf(*entry) > key) {
            _finalPer = contentHeight > 0 ? passed / contentHeight : 0;
            list->insertCustomItem(std::move(root), i);
            inserted = true;
            break;
        }
        passed += heightOf(*entry);
    }
    if (!inserted) list->pushBackCustomItem(std::move(root));
    list->forceDoLayout();
    jumpToPercent(_finalPer * 100);
    followUp();
}

void TaskPanel::removeTask(int taskId) {
    engine::ListView* list = taskListView();
    if (!list) return;
    // The search through the list runs only for a task that had an entry; followUp() runs in
    // either case.
    if (_taskItemList.erase(taskId) > 0) {
        for (int i = 0; i < list->getItemCount(); ++i) {
            if (list->getItem(i)->getTag() != taskId) continue;
            list->removeItem(i);
            list->forceDoLayout();
            const int left = list->getItemCount();
            // Scrolls near the gap, by index and not by height: removing index 2 of 5 entries
            // leaves 4 and gives 50 percent, and removing the last gives 4 / 4, the bottom. An
            // emptied list avoids the division by zero.
            jumpToPercent(left > 0 ? static_cast<float>(i) / static_cast<float>(left) * 100 : 0);
            break;
        }
    }
    followUp();
}

void TaskPanel::followUp() {
    if (OperateCtl::instance->isHangNoTask()) return;
    TaskCtrl::instance->selectAutoTask();
}

void TaskPanel::onListMoved() {
    engine::ListView* list = taskListView();
    if (!list) return;
    // Entries wholly outside the window are hidden.
    const float moved = list->getInnerContainerPosition().y;
    for (int i = 0; i < list->getItemCount(); ++i) {
        // Bounds are relative to the moving container, so adding its position turns them into
        // window heights from 0 to _list_Y. The spacing of 4 widens the test: in a window 297
        // high, an entry whose bottom is at 300 stays visible (296), one at 305 is hidden (301).
        const engine::Rect bounds = list->getItemBounds(i);
        const float bottom = bounds.origin.y + moved;
        const float top = bottom + bounds.size.height;
        list->getItem(i)->setVisible(top + kItemSpacing >= 0 && bottom - kItemSpacing <= _list_Y);
    }
}

float TaskPanel::getPercent() const {
    const engine::ListView* list = taskListView();
    if (!list) return 0;
    // With a window of 300 and content of 500 the room is 200: a container at -200 gives 0, at -50
    // gives 75 and at 0 gives 100. The clamp holds the result in range when the container is
    // dragged past an end.
    const float room = list->getInnerContainerSize().height - list->getContentSize().height;
    if (room <= 0) return 0;
    // The content stands at -room at the top and at 0 at the bottom.
    return std::clamp((list->getInnerContainerPosition().y + room) / room * 100, 0.0F, 100.0F);
}

void TaskPanel::jumpToPercent(float percent) {
    if (engine::ListView* list = taskListView()) list->jumpToPercentVertical(percent);
}

engine::Node* TaskPanel::getTaskItemByType(TaskType type) const {
    // The map runs by rising task id, so among several tasks of the type the lowest id is found,
    // not necessarily the topmost entry. A handle may be empty and is tested before use.
    for (const auto& [id, item] : _taskItemList) {
        if (item && item->taskCfg() && item->taskCfg()->type == type) return item->getRoot();
    }
    return nullptr;
}

// Sliding and tabs

void TaskPanel::slideOut() {
    if (getRoot()) _slide.slideOut();
}

void TaskPanel::slideIn() {
    if (getRoot()) _slide.slideIn();
}

void TaskPanel::closeButtonOnClick() {
    // Only the two buttons' handlers and show() write this flag; slides caused by outside signals
    // leave it alone, so the player's choice outlasts them.
    _isClose = true;
    slideOut();
}

void TaskPanel::openButtonOnClick() {
    _isClose = false;
    slideIn();
}

void TaskPanel::tabOnClick(engine::Widget& sender) {
    tabChange(sender.getTag());
}

void TaskPanel::tabChange(int tag) {
    for (const auto& [name, tabTag] : {std::pair{"taskButton", kTaskTab}, {"teamButton", kTeamTab}}) {
        auto& tab = widget(name);
        const bool chosen = tabTag == tag;
        tab.findChild("tab_s")->setVisible(chosen);
        tab.findChild("tab_n")->setVisible(!chosen);
        // The chosen tab's button is disabled, so it cannot be tapped again, and it is drawn above
        // the other.
        tab.setEnabled(!chosen);
        tab.setBright(!chosen);
        if (chosen) tab.setLocalZOrder(1);
        if (!chosen) tab.setLocalZOrder(0);
    }
    setVisible("taskListView", tag == kTaskTab);
    setVisible("teamLayer", tag == kTeamTab);
    if (tag == kTeamTab && _isFristOpenTeam) {
        _isFristOpenTeam = false;
        fillTeamPage();
        TeamCtrl::instance->sendGetTInfo();
    }
}

void TaskPanel::fillTeamPage() {
    engine::Node& page = node("teamLayer");
    // A later showing fills the page again, so the rows of the last filling have to go first or
    // they would pile up.
    for (const auto& row : _teamRows) {
        if (row) row->removeFromParent();
    }
    _teamRows.clear();
    const float top = page.getContentSize().height;
    for (int row = 1; row <= kTeamRows; ++row) {
        TeamTaskItem& member = addTemplate<TeamTaskItem>(page, row);
        // Heights count upward from the page's bottom, so row 1 stands one row height below the
        // top and row 3 three heights below it.
        member.root().setPosition({0, top - static_cast<float>(row) * TeamTaskItem::kHeight});
        _teamRows.emplace_back(member.root());
    }
}

void TaskPanel::creatTeamClick() {
    TeamCtrl::instance->showMyTeamView();
}

void TaskPanel::updateTaskRed() {
    if (!isOpen()) return;
    util::Tools::addRedPoint(node("taskButton"), hookRedPoint());
}

}  // namespace game
