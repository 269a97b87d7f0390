#include "game/guide/GuideCtrl.h"

#include <cmath>

#include "data/cfg/MiscData.h"
#include "data/cfg/TaskData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_160.h"
#include "engine/base/Log.h"
#include "game/TaskEvent.h"
#include "game/TaskOperations.h"
#include "game/ViewEvent.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/EquipEvent.h"
#include "game/bag/ItemRecord.h"
#include "game/base/FuncOpenEvent.h"
#include "game/base/Hud.h"
#include "game/conceal/ConcealEvent.h"
#include "game/conceal/ConcealFlags.h"
#include "game/guide/GuideArrow.h"
#include "game/guide/GuideEvent.h"
#include "game/guide/GuideLimitCtrl.h"
#include "game/guide/GuideRegistration.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/guide/GuideTipsCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/SceneGuide.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "sys/CSpriteManager.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuideCtrl> kModule("guide");
const SceneGuideRegistration kGuideCtrlSceneGuide({
    .isCreateRole = [] { return GuideCtrl::instance->isCreateRole(); },
    .takePreSkill = [] { return GuideCtrl::instance->takePreSkill(); },
});

constexpr double kLoopMs = 1000;
constexpr double kFightReleaseMs = 200;
constexpr int kSecondsPerMinute = 60;
/// The steps of this trigger point at the HUD task list, which they widen while they run.
constexpr int kWideTaskListTrigger = 12;
constexpr int kShowMonsterHp = 10;
constexpr int kShowMonsterSpeed = 100;
constexpr uint8_t kMonsterBtype = 1;

bool isKeyword(const Value& param, std::string_view keyword) {
    return param.isText() && param.asText() == keyword;
}

int numberAt(const Value& list, int index) {
    const Value& element = list[index];
    return element.isNumber() ? element.asInt() : 0;
}

int roleLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

double now() {
    return sys::Time::instance->getNowTime();
}

}  // namespace

GuideCtrl::GuideCtrl() = default;
GuideCtrl::~GuideCtrl() = default;

void GuideCtrl::init() {
    _arrow = engine::make<GuideArrow>();
    scope().loadAsset(GuideArrow::kSheet);
    _guidePreSkillList = {3, 4, 3, 4, 3, 4, 3, 4};
    _beatBackTime = config::MiscData.DATA1.beat_back_time.value;

    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &GuideCtrl::onLevUp);
    listen(MainEvent::OPEN_VIEW, &GuideCtrl::onOpenView);
    listen(TaskEvent::TASK_ADD, &GuideCtrl::onAddTask);
    listen(TaskEvent::TASK_COMPLETE, &GuideCtrl::onComTask);
    listen(TaskEvent::TASK_UPDATA_BY_ID, &GuideCtrl::refreshTask);
    listen(FuncOpenEvent::FUNC_OPEN, &GuideCtrl::onFunopen);
    listen(EquipEvent::EQUIP_ADD, &GuideCtrl::addRoleEquip);
    registerGameNetCallback(&GuideCtrl::onUseItemEffect);
    GuideTriggerRegistration::followAll(scope());
    listen(SceneEvent::CHANGE_SCENE, &GuideCtrl::onChangeScene);
    listen(GuideEvent::KILL_SP_MON_COM, &GuideCtrl::onKillSpMonCom);
    listen(SceneEvent::ENTER_SCENE, &GuideCtrl::onEnterScene);
    listen(View::IS_SHOW_VIEW, &GuideCtrl::onShowFullView);
    listen(ConcealEvent::FULL_VIEW, &GuideCtrl::holdTutorialTasks);
    addTimer(kLoopMs, &GuideCtrl::loop, sys::kRepeat);
}

void GuideCtrl::clean() {
    hideFairy();
    if (_arrow) _arrow->dispose();
}

bool GuideCtrl::isRoleInScene() const {
    return MainRole::instance && MainRole::instance->isInScene();
}

// Triggers

void GuideCtrl::triggerGuide(GuideTriggerType type, const Value& obj, const Value& param) {
    const auto* list = config::GuideData.trigger.find(static_cast<int>(type));
    if (!list) return;
    for (const config::GuideTrigger& entry : *list) {
        if (!obj.isAbsent() && !(obj == entry.trigger_obj)) continue;
        if (GuideLimitCtrl::instance->isLimit(entry.id)) continue;
        return startGuide(entry.id, param);
    }
}

void GuideCtrl::actFashion(const Value& param) {
    if (!param.isAbsent()) triggerGuide(GuideTriggerType::ACT_FASHON, {}, param);
}

void GuideCtrl::onOpenView(const OpenedView& view) {
    // A step that waits for this window finishes first, whatever kind of jump the window reports.
    const auto waiting = std::ranges::find(_waitOpenViewList, view.id, &WaitingView::first);
    if (waiting != _waitOpenViewList.end()) {
        const int stepId = waiting->second;
        _waitOpenViewList.erase(waiting);
        oneGuideCom(stepId);
    }

    const auto* list = config::GuideData.trigger.find(static_cast<int>(GuideTriggerType::OPEN_VIEW));
    if (!list) return;
    for (const config::GuideTrigger& entry : *list) {
        const Value& pair = entry.trigger_obj;
        if (!(pair[1] == Value(view.kind)) || !(pair[2] == view.id)) continue;
        if (!config::GuideData.guide.contains(entry.id) || GuideLimitCtrl::instance->isLimit(entry.id)) continue;
        return startGuide(entry.id);
    }
}

void GuideCtrl::onLevUp(const NumberChange& change) {
    if (!isRoleInScene()) return;
    const int level = static_cast<int>(change.value);
    triggerGuide(GuideTriggerType::LEV_UP, level);
    if (GuideTipsCtrl::instance) GuideTipsCtrl::instance->onLevUp(level, static_cast<int>(change.old));
}

void GuideCtrl::onAddTask(int taskId) {
    if (const int idle = std::exchange(_nextTaskCleanId, 0)) oneGuideCom(idle, false, false, true);
    removeWaitMonsters();
    triggerGuide(GuideTriggerType::ACCEPT_TASK, taskId);

    const int doable = TaskRegistration::tasks().canDoMainTaksId();
    if (taskId == doable) {
        _lastAddMainTask = now();
    } else if (doable == 0 && taskId != _lastNoMainTaskCanDo) {
        const auto* task = config::TaskData.DATA1.find(taskId);
        if (task && task->type == config::TaskType::Main) {
            _lastNoMainTaskCanDo = taskId;
            triggerGuide(GuideTriggerType::NO_MAIN_TASK);
        }
    }
    if (GuideTipsCtrl::instance) GuideTipsCtrl::instance->onAddTask(taskId);
}

void GuideCtrl::onComTask(int taskId) {
    triggerGuide(GuideTriggerType::COM_TASK, taskId);
    if (GuideTipsCtrl::instance) GuideTipsCtrl::instance->onComTask(taskId);
}

void GuideCtrl::refreshTask(int taskId, int) {
    if (taskId == TaskRegistration::tasks().canDoMainTaksId()) _lastAddMainTask = now();
}

void GuideCtrl::onFunopen(int unlockId) {
    triggerGuide(GuideTriggerType::FUN_OPEN, unlockId);
}

void GuideCtrl::addRoleEquip(const std::vector<ItemInfo>& items) {
    if (items.empty()) return;
    if (const auto piece = ItemRecord::from(items.front())) openEquipView(*piece);
}

/// The server's word that a worn piece was put on from the bag: the weapon is shown off.
void GuideCtrl::onUseItemEffect(const proto::U16098& message) {
    constexpr int kWeaponSlot = 1;
    const EquipRecord* weapon = BagCtrl::instance->getEquipByPos(kWeaponSlot);
    if (message.type == proto::U16098::kPutOn && weapon && weapon->base_id == message.value) openEquipView(*weapon);
}

void GuideCtrl::onChangeScene() {
    if (_curGuideId && isKeyword(_curGuideData.param, GuideParam::MAP_CHANGE_CLOSE)) {
        oneGuideCom(_curGuideId, false, false, true);
    }
    setStopTask(false, true, true);
}

void GuideCtrl::onEnterScene() {
    if (const auto release = std::exchange(_releaseOnEnter, std::nullopt)) {
        setStopTask(false, release->first, release->second);
    }
}

void GuideCtrl::onShowFullView(bool isOpen) {
    if (isOpen) return;
    // The window has just closed, whichever of its listeners has heard of it first.
    if (const auto noResume = std::exchange(_releaseOnViewClose, std::nullopt)) setStopTask(false, *noResume, true);
}

// During the tutorial, tasks do not run on behind a window, unless opening one is what the task asks for.
void GuideCtrl::holdTutorialTasks(bool isWindowOpen) {
    if (MainRoleVo::instance && MainRoleVo::instance->role_lev <= GuideLev &&
        MapCtl::instance->isMapType(SceneType::NORMAL)) {
        const auto* task = config::TaskData.DATA1.find(TaskRegistration::tasks().canDoMainTaksId());
        if (task && task->aim_type != config::TaskAim::OpenView) setStopTask(isWindowOpen);
    } else if (isStopTask()) {
        setStopTask(false, true);
    }
}

void GuideCtrl::loop() {
    if (!MainRoleVo::instance || roleLevel() > GuideLev) return;
    const auto* list = config::GuideData.trigger.find(static_cast<int>(GuideTriggerType::LONG_TIME_NO_TASK));
    if (!list) return;
    const double time = now();
    const double minutes = std::floor((time - _lastAddMainTask) / kSecondsPerMinute);
    for (const config::GuideTrigger& entry : *list) {
        if (!entry.trigger_obj.isNumber() || entry.trigger_obj.asNumber() > minutes) continue;
        if (MapCtl::instance->isMapType(SceneType::NORMAL) && entry.id != _curGuideId &&
            !GuideLimitCtrl::instance->isLimit(entry.id)) {
            _nextTaskCleanId = entry.id;
            startGuide(entry.id);
        }
        _lastAddMainTask = time;
    }
}

// Steps

void GuideCtrl::startGuide(int id, const Value& param) {
    if (!isRoleInScene()) return;
    const auto* row = config::GuideData.guide.find(id);
    if (!row) return;
    const config::GuideStep step = *row;  // the operation may start another step
    _curGuideId = id;
    _curGuideData = step;
    setStopTask(step.stop == 1, isKeyword(step.param, GuideParam::COM_NO_AUTO_TASK));
    doOperate(step, param);
    if (step.trigger == kWideTaskListTrigger) setTaskListWide(true);
}

void GuideCtrl::doOperate(const config::GuideStep& step, const Value& param) {
    const Value& obj = step.operate_obj;
    const auto type = static_cast<GuideOperateType>(step.operate);
    switch (type) {
        case GuideOperateType::CLICK_TAR: return clickTarget(step);
        case GuideOperateType::OPEN_VIEW: return openView(step, param);
        case GuideOperateType::FLY:
            SceneCtl::instance->sendFlyShoes(numberAt(obj, 1), {numberAt(obj, 2), numberAt(obj, 3)},
                                             guard([this, id = step.id] { oneGuideCom(id); }));
            return;
        case GuideOperateType::KILL_SP_MONSTER: return prepareKillSpMonster(step);
        default:
            // The operations that a feature carries out.
            if (const GuideOperationRegistration::Run run = GuideOperationRegistration::find(type)) return run(obj);
    }
    engine::logWarning("引导 {} 的操作 {} 不存在", step.id, step.operate);
}

void GuideCtrl::clickTarget(const config::GuideStep& step) {
    const int kind = step.operate_obj.isNumber() ? step.operate_obj.asInt() : 0;
    engine::Node* target = GuideTargetCtrl::instance->getTar(kind, step.param);
    if (!target || !target->getParent()) {
        removeArrow(step.id);
        return oneGuideCom(step.id, true, false, isKeyword(step.param, GuideParam::COM_NO_AUTO_TASK));
    }
    if (step.dir != GuideArrowDir::NONE) showArrow(step, *target);
}

void GuideCtrl::openView(const config::GuideStep& step, const Value& param) {
    const Value& jump = step.operate_obj;
    const Value& viewId = jump[2];
    const auto waiting = std::ranges::find(_waitOpenViewList, viewId, &WaitingView::first);
    if (waiting != _waitOpenViewList.end()) _waitOpenViewList.erase(waiting);
    _waitOpenViewList.emplace_back(viewId, step.id);

    // Only numbered windows can be jumped to; a named one is waited for as the player opens it.
    if (!viewId.isNumber() || !jump[1].isNumber()) return;
    config::Jump target{.kind = jump[1].asInt(), .id = viewId.asInt()};
    const Value& arg = param.isNumber() ? param : jump[3];
    if (arg.isNumber()) target.arg = arg.asInt();
    sys::JumpManager::jumpToView(target);
}

void GuideCtrl::oneGuideCom(int id, bool goNext, bool keepArrow, bool noResume) {
    const auto* row = config::GuideData.guide.find(id);
    if (!row) {
        if (id == _curGuideId) cleanData(id, keepArrow, noResume);
        return;
    }
    const config::GuideStep step = *row;
    const bool chainEnds = std::ranges::all_of(step.next, [](int next) { return next == 0; });
    if (chainEnds || !goNext) {
        cleanData(id, keepArrow, noResume);
    } else if (const std::optional<int> next = chooseNext(step)) {
        if (config::GuideData.guide.at(*next).dir == GuideArrowDir::NONE) removeArrow(id, keepArrow);
        startGuide(*next);
    }
    if (step.trigger == kWideTaskListTrigger) setTaskListWide(false);
}

std::optional<int> GuideCtrl::chooseNext(const config::GuideStep& step) const {
    for (const int next : step.next) {
        if (next != 0 && !GuideLimitCtrl::instance->isLimit(next)) return next;
    }
    return std::nullopt;
}

void GuideCtrl::cleanData(int finishedId, bool keepArrow, bool noResume) {
    _curGuideId = 0;
    removeArrow(finishedId, keepArrow);
    setStopTask(false, noResume);
}

void GuideCtrl::cleanTarget(const config::GuideStep& step, bool goNext, bool keepArrow, bool sendClick) {
    bool noResume = isKeyword(step.param, GuideParam::COM_NO_AUTO_TASK);
    if (isKeyword(step.param, GuideParam::CLEAN_ALSO_NEXT)) goNext = true;
    if (isKeyword(step.param, GuideParam::CLEAN_NO_TASK_GUILD_OPEN)) {
        noResume = MainRoleVo::instance && !MainRoleVo::instance->guild_name.empty();
    }
    oneGuideCom(step.id, goNext, keepArrow, noResume);
    if (sendClick && step.proto) sendClickGuide(*step.proto);
}

void GuideCtrl::onTarRemove(int stepId) {
    if (stepId != _curGuideId) return;
    const config::GuideStep step = _curGuideData;
    const bool wasGliding = _glideStepId == stepId;
    if (wasGliding) endGlide();
    cleanTarget(step, false, true);
    // An arrow that the chain no longer needs must not stay pointing at nothing.
    if (_curGuideId == 0 && _arrow->curGuideId() == stepId) _arrow->reset();
    // The window that the glide aimed at has gone: nothing will release the hold any more.
    if (wasGliding && _curGuideId == 0 && _isStopTask) setStopTask(false, false, true);
}

void GuideCtrl::sendClickGuide(int id) {
    sendGameNetProto(proto::P12042{.id = static_cast<uint32_t>(id)});
}

// The task hold

void GuideCtrl::setStopTask(std::optional<bool> stop, bool noResume, bool force) {
    if (!SceneCtl::instance->isStarted()) {
        if (stop == false && _isStopTask) _releaseOnEnter = {noResume, force};
        return;
    }
    if (stop == true) {
        _releaseOnEnter.reset();
        _releaseOnViewClose.reset();
        if (MainRole::instance && !MainRole::instance->isJump()) {
            ActionQueue::clearOperate();
            MainRole::instance->changeState(LtStateType::STAND);
        }
        sys::fire(TaskEvent::CLOSE_TASK_COM_VIEW);
        TaskRegistration::tasks().roleStatusChange(LtStateType::IDLE);
        _isStopTask = true;
        return;
    }

    std::erase_if(_waitToKillMonList, [](const auto& monster) { return !monster; });
    if (!_waitToKillMonList.empty() && _killSpMonData) {
        const Value& points = _killSpMonData->param;
        const engine::Vec2 from{numberAt(points, 1), numberAt(points, 2)};
        const engine::Vec2 to{numberAt(points, 3), numberAt(points, 4)};
        _killSpMonData.reset();
        ActionQueue::doKillSpMonster(_waitToKillMonList, from, to);
        return;
    }
    if (stop == false && !force && roleLevel() <= GuideLev && concealFlags.FullViewOpen) {
        if (_isStopTask) _releaseOnViewClose = noResume;
        return;
    }
    if (stop == false) {
        _isStopTask = false;
        _releaseOnEnter.reset();
        _releaseOnViewClose.reset();
        if (!noResume) {
            TaskRegistration::tasks().roleStatusChange(LtStateType::STAND);
            TaskRegistration::tasks().selectAutoTask();
        }
    }
}

// The staged fight

void GuideCtrl::prepareKillSpMonster(const config::GuideStep& step) {
    _waitToKillMonList.clear();
    _killSpMonData = step;
    for (const Value& key : step.operate_obj.isNumber() ? std::vector{step.operate_obj} : step.operate_obj.elements()) {
        const auto* monster = key.isNumber() ? config::GuideData.monster.find(key.asInt()) : nullptr;
        if (!monster) {
            engine::logWarning("引导 {} 的怪物 {} 不存在", step.id, key.toLiteral().value_or(""));
            continue;
        }
        proto::MonsterInfo record{.id = Int64::of(static_cast<uint64_t>(monster->id)),
                                  .base_id = static_cast<uint16_t>(monster->mid),
                                  .btype = kMonsterBtype,
                                  .hp = kShowMonsterHp,
                                  .hp_max = kShowMonsterHp,
                                  .speed = kShowMonsterSpeed,
                                  .x = static_cast<uint32_t>(monster->x),
                                  .y = static_cast<uint32_t>(monster->y)};
        if (auto* made = dynamic_cast<LivethingObj*>(SceneCtl::instance->onAddOneMstCb(record))) {
            _waitToKillMonList.emplace_back(*made);
        }
    }
}

void GuideCtrl::removeWaitMonsters() {
    for (const auto& monster : std::exchange(_waitToKillMonList, {})) {
        if (monster) LivethingCtl::instance->removeObj(monster.get());
    }
}

void GuideCtrl::onKillSpMonCom() {
    if (_timerKillMonId) return;
    _timerKillMonId = addTimer(kFightReleaseMs, [this] {
        _timerKillMonId = 0;
        setStopTask(false);
    });
}

std::optional<int> GuideCtrl::takePreSkill() {
    if (_guidePreSkillList.empty()) return std::nullopt;
    const int skill = _guidePreSkillList.front();
    _guidePreSkillList.erase(_guidePreSkillList.begin());
    return skill;
}

// The HUD task list

void GuideCtrl::setTaskListWide(bool wide) const {
    sys::fire(GuideEvent::WIDEN_TASK_LIST, wide);
}

}  // namespace game
