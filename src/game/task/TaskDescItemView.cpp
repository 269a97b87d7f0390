/*
 * Draws one task of the HUD list and follows it by id. Progress reports and level changes both go
 * back through setTaskData, which chooses between the goal text and the level lock. A reached goal
 * is then passed to the main reward window or handed in at once, while an unfinished gather task
 * is started again. flyThen, which the ring entries share, is defined here too.
 */
#include "game/task/TaskDescItemView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/TaskData.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/TaskEvent.h"
#include "game/base/Hud.h"
#include "game/effect/EffectCtl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/task/TaskCtrl.h"
#include "game/task/TaskRules.h"
#include "game/task/TaskTexts.h"
#include "util/tools/Levels.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

using config::TaskAim;
using config::TaskType;

constexpr int kLockEffect = 30016;
constexpr int kLockEffectZ = 999;
constexpr float kLockEffectWidth = 0.6F;
// The height that the layout already leaves for the text; only what the first text needs beyond it
// makes the entry grow.
constexpr float kFirstTextHeight = 45;

}  // namespace

void TaskItem::flyThen(std::function<void()> then) {
    if (!_taskCfg) return;
    // A task without a place to land on runs from where the role stands, as a flight to it would.
    if (_taskCfg->aim_pos.empty()) return then();
    SceneCtl::instance->sendFlyShoes(_taskCfg->aim_map, _taskCfg->aim_pos.front(), guard(std::move(then)));
}

void TaskDescItemView::init() {
    _uiPath = "src/data/ui/task/TaskDescItem";
    on("setSelected", &TaskDescItemView::setSelected);
    on("flyBtnClick", &TaskDescItemView::flyBtnClick);
}

void TaskDescItemView::openViewCallBack() {
    _taskCfg = _param.task;
    if (!_taskCfg) return;
    _taskId = _taskCfg->id;
    _taskValue = _param.progress;
    // Level 0 lets the first real level reported by the role event through the test in
    // updataRoleData, so the entry is redrawn.
    _oldLevel = 0;
    _height = 0;

    setText("taskValue", "");
    setVisible("wancheng", false);
    listen(TaskEvent::TASK_UPDATA_BY_ID, &TaskDescItemView::updataById);
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &TaskDescItemView::updataRoleData);

    setText("taskName", _taskCfg->name);
    image("taskIcon").loadCSprite(kTaskSheet, taskIconOf(_taskCfg->type));
    setVisible("btn_1_1", _taskCfg->fly == 1);
    setTaskData();
}

void TaskDescItemView::closeViewCallBack() {
    // Without the handle, the next setTaskData takes the branch that builds the rich text anew and
    // measures it.
    _desc = {};
    _height = 0;
    _lockEffect.reset();
}

void TaskDescItemView::setTaskData() {
    std::string markup = goalText(*_taskCfg, _taskValue, goalOf(*_taskCfg));
    const int lev = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
    // The lock replaces the goal text entirely and hides the fly button, since startTaskById would
    // refuse the task after the flight.
    if (lev < _taskCfg->level) {
        markup = config::lang.format(TaskTexts::kLevelLock, util::Tools::convertStepLev(_taskCfg->level)) + "<br>" +
                 config::lang[TaskTexts::kLevelLockHint];
        setVisible("btn_1_1", false);
        // setTaskData runs on each report, so this test keeps a second effect from being laid over
        // the first.
        if (!_lockEffect) {
            engine::Node& title = node("titleBox");
            const engine::Size size = title.getContentSize();
            _lockEffect = EffectCtl::playUiEff(kLockEffect, title, {size.width / 2, size.height / 2}, kLockEffectZ);
            if (_lockEffect) _lockEffect->setScaleX(kLockEffectWidth);
        }
    } else {
        _lockEffect.reset();
        // Brings back the button that the lock hid, once the level is reached, but only for tasks
        // that allow flying.
        setVisible("btn_1_1", _taskCfg->fly == 1);
    }

    if (!_desc) {
        _desc = util::Tools::ConvertTextToRichText(get<engine::Text>("taskDesc"), markup).richText;
        if (!_desc) return;
        _desc->setOpenUrlHandler(guard(&TaskDescItemView::urlClick));
        // The text hangs from its top and has no height of its own; its lines have.
        _height = _desc->getVirtualRendererSize().height;
        // A first text of height 70 makes the entry grow by 25; one of height 30 fits and changes
        // nothing.
        grow(std::max(_height - kFirstTextHeight, 0.0F));
        return;
    }
    _desc->reset(markup);
    const float height = _desc->getVirtualRendererSize().height;
    const float growth = std::max(height - _height, 0.0F);
    _height = height;
    grow(growth);
}

// Title and text move up by as much as the box gains, which keeps their distance from its top
// edge. `_desc` is used unchecked, so the text has to be built before this is called.
void TaskDescItemView::grow(float by) {
    if (by <= 0) return;
    engine::Node& item = root();
    item.setContentSize({item.getContentSize().width, item.getContentSize().height + by});
    engine::Node& ground = node("Panel_5");
    ground.setContentSize({ground.getContentSize().width, ground.getContentSize().height + by});
    node("titleBox").setPositionY(node("titleBox").getPosition().y + by);
    _desc->setPositionY(_desc->getPosition().y + by);
}

void TaskDescItemView::updataById(int taskId, int64_t progress) {
    if (taskId != _taskId) return;
    _taskValue = progress;
    setTaskData();
    if (OperateCtl::instance->isHangNoTask()) {
        return engine::logInfo("已经处于长期挂机状态，不主动跑主线TaskDescItemView");
    }
    // Without a positive goal there is no count to reach; the test below would otherwise take
    // progress 0 as finished.
    if (_taskCfg->aim_value <= 0) return;
    if (progress >= _taskCfg->aim_value) {
        setVisible("wancheng", true);
        if (_taskCfg->aim_type == TaskAim::Kill) OperateCtl::instance->stopHang();
        // A task marked `kByMessage` is handed in at once; the others go through the reward
        // window.
        if (_taskCfg->end_npc.npc_id != config::TaskRow::EndNpc::kByMessage) {
            TaskCtrl::instance->showTaskMainComplateView(*_taskCfg);
        } else {
            engine::logInfo("Task {} is reached and handed in", _taskId);
            // Another report past the goal comes here again. submitTask drops the repeat, as long
            // as no other task was handed in between.
            TaskCtrl::instance->submitTask(_taskId);
        }
    } else if (_taskCfg->aim_type == TaskAim::Gather) {
        // A gather run has to be started again after each report: with 3 of 5 pieces, this sends
        // the role for the fourth.
        sys::fire(TaskEvent::TASK_START_BY_ID, _taskId);
    }
}

void TaskDescItemView::updataRoleData() {
    const int lev = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
    // Ends here when the level is the one drawn last, which spares building the text again.
    if (lev == _oldLevel) return;
    _oldLevel = lev;
    setTaskData();
}

void TaskDescItemView::setSelected() {
    OperateCtl::instance->resetHangTime();
    // No type means the main task, so a tap here also takes automatic running away from a ring and
    // unticks its box through TASK_AUTO_CHANGE.
    TaskCtrl::instance->setAutoFlag(std::nullopt);
    sys::fire(TaskEvent::TASK_START_BY_ID, _taskId);
}

void TaskDescItemView::flyBtnClick() {
    // The id is copied, so the task that was tapped is the one that starts, even if the entry
    // shows another by then.
    flyThen([id = _taskId] { sys::fire(TaskEvent::TASK_START_BY_ID, id); });
}

void TaskDescItemView::urlClick(const std::string& url) {
    // Any other link in the text does nothing.
    if (url == "jump") Hud::showLevelUpLayer();
}

}  // namespace game
