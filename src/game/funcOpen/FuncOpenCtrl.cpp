/*
 * Works out from the FunOpenData tables which functions the role has unlocked, hands their buttons
 * to the Hud and passes the matching pop-ups to FuncOpenView. Events drive it: a rise in level or
 * a finished task queues pop-ups, and CHECK_RED_POINT sets the dot of one button. Once
 * checkAllOpen has run, a sweep asks one registered function a frame to look at its dot again.
 */
#include "game/funcOpen/FuncOpenCtrl.h"

#include <algorithm>

#include "data/cfg/TaskData.h"
#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/TaskEvent.h"
#include "game/TaskOperations.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenView.h"
#include "game/funcOpen/FuncShowcaseRegistration.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using config::FunOpenData;
using config::UnlockType;

const sys::ModuleRegistration<FuncOpenCtrl> kModule("funcOpen");

// Several table keys can lead to one button atom, and the button is listed as soon as one of their
// conditions is met. Two unlocked advancement lines both give "fun_open_grown", so the search in
// the rows keeps it to one.
std::vector<FuncButtonRow> unlockedButtons() {
    std::vector<FuncButtonRow> rows;
    for (const auto& [key, condition] : FunOpenData.DATA1) {
        const std::string_view atom = FuncOpenConfig::buttonAtomOf(key);
        const FuncOpenEntry* entry = FuncOpenConfig::find(atom);
        if (!entry) {
            engine::logDebug("功能开放不存在···{}", atom);
        } else if (!entry->getButton) {
            engine::logDebug("功能按钮不存在···{}", atom);
        } else if (FuncOpenCtrl::isMet(condition) &&
                   std::ranges::find(rows, atom, &FuncButtonRow::atom) == rows.end()) {
            if (const config::FunctionButton* button = FunOpenData.DATA7.find(atom)) {
                rows.push_back({std::string(atom), button->type, button->pos});
            } else {
                engine::logWarning("功能入口不存在···{}", atom);
            }
        }
    }
    // By type first and position second, so (1, 5) stands before (2, 1). Rows with equal pairs
    // keep the order of the table.
    std::ranges::stable_sort(rows, {}, [](const FuncButtonRow& row) { return std::pair(row.type, row.pos); });
    return rows;
}

// A function whose button is not on the screen now is not asked. The false asks for the button
// itself, not for the menu button in its place.
void checkRedPointOf(const FuncOpenEntry& entry) {
    if (entry.checkRedPoint && entry.getButton && entry.getButton(false)) entry.checkRedPoint();
}

}  // namespace

bool FuncOpenCtrl::isMet(const config::Unlock& condition) {
    // The level itself counts: a value of 30 is met at level 30. Without a main role no level is
    // met.
    if (condition.type == UnlockType::Level)
        return MainRoleVo::instance && condition.value <= MainRoleVo::instance->role_lev;
    return condition.type == UnlockType::Task && TaskRegistration::tasks().checkTaskIsFinish(condition.value);
}

bool FuncOpenCtrl::isOpen(std::string_view atom) {
    const config::Unlock* condition = getCondition(atom);
    return condition && isMet(*condition);
}

const config::Unlock* FuncOpenCtrl::getCondition(std::string_view atom) {
    const config::Unlock* condition = FunOpenData.DATA1.find(atom);
    if (!condition) engine::logWarning("该功能ID在open_func_data中并不存在 {}", atom);
    return condition;
}

bool FuncOpenCtrl::checkCondition(int kind, int id) {
    using config::Jump;
    // A run jump needs a task of that type, not an unlock. With an id outside the range it matches
    // neither table below, so it is logged and refused.
    if (kind == Jump::kRun && id >= static_cast<int>(config::TaskType::Main) &&
        id <= static_cast<int>(config::TaskType::Guild)) {
        return TaskRegistration::tasks().isHaveTaskByType(config::TaskType{id}).has_value();
    }
    const config::Unlock* condition = nullptr;
    if (kind == Jump::kTab) condition = FunOpenData.DATA6.find(id);
    if (kind == Jump::kFunction) condition = FunOpenData.DATA3.find(id);
    if (!condition) engine::logWarning("该功能ID在open_func_data中并不存在,请前往配置跳转id {}", id);
    return condition && isMet(*condition);
}

void FuncOpenCtrl::init() {
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), [this](const NumberChange& level) {
        // A level that comes from 0 is the first one received, not a rise: 0 to 50 queues nothing,
        // 50 to 51 queues the pop-ups of 51.
        if (level.old > 0 && level.value > level.old) queuePopUps(UnlockType::Level, level.value);
    });
    listen(TaskEvent::TASK_COMPLETE, [this](int taskId) { queuePopUps(UnlockType::Task, taskId); });
    FuncShowcaseRegistration::followAll(scope());

    listen(MainEvent::CHECK_RED_POINT, &FuncOpenCtrl::onRedPoint);
    listen(GameEvent::MAIN_UI_IS_OPEN, [this](bool isFirst) {
        // Records queued before the main screen was open are still waiting, because addToList
        // starts nothing without it.
        if (isFirst) getView().showFrame();
    });
}

void FuncOpenCtrl::initView() {
    getView().open();
}

FuncOpenView& FuncOpenCtrl::getView() {
    return view<FuncOpenView>();
}

void FuncOpenCtrl::showcase(int model, int target) {
    getView().addToList({{.model = model, .target = target}});
}

void FuncOpenCtrl::queuePopUps(UnlockType type, int64_t value) {
    // The key joins both numbers: type 1 and value 30 look up "1_30". Most values have no row,
    // which is no error.
    const auto* popUps = FunOpenData.DATA2.find(fmt::format("{}_{}", static_cast<int>(type), value));
    if (!popUps) return;
    for (const auto& [id, popUp] : *popUps) {
        getView().addToList({popUp, type == UnlockType::Activity ? static_cast<int>(value) : id});
    }
}

void FuncOpenCtrl::checkAllOpen() {
    Hud::setFunOpenButton(unlockedButtons());
    addFrame(1, &FuncOpenCtrl::sweep, sys::kRepeat);
}

// With 60 entries each function is asked once in 60 frames, then the index wraps to 0.
void FuncOpenCtrl::sweep() {
    const auto entries = FuncOpenConfig::entries();
    // The index moves first, so that a check that fails does not hold up the others.
    checkRedPointOf(entries[std::exchange(_sweepIndex, (_sweepIndex + 1) % entries.size())]);
}

void FuncOpenCtrl::checkAllRedPoint() {
    for (const FuncOpenEntry& entry : FuncOpenConfig::entries()) checkRedPointOf(entry);
}

void FuncOpenCtrl::onRedPoint(const std::string& atom, bool show) {
    const FuncOpenEntry* entry = FuncOpenConfig::find(atom);
    if (!entry || !entry->getButton) return;
    util::Tools::addRedPoint(entry->getButton(false), show);
    const config::FunctionButton* button = FunOpenData.DATA7.find(atom);
    if (button && button->type == ButtonPlace::ActivityPanel) setActivityRedStatus(atom, show);
}

// Kept as a set, so a dot reported twice counts once. With A and B dotted, clearing A leaves the
// dot on the opening button; clearing B as well removes it.
void FuncOpenCtrl::setActivityRedStatus(const std::string& atom, bool hasDot) {
    if (hasDot) {
        _dottedActivities.insert(atom);
    } else {
        _dottedActivities.erase(atom);
    }
    util::Tools::addRedPoint(Hud::getActivityOpenButton(), !_dottedActivities.empty());
}

}  // namespace game
