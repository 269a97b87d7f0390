/*
 * Sends a jump by its kind to a container tab, a function's window or a registered runner. Apart
 * from the jumps that start tasks, each road finds the target's row in the function tables and
 * passes it to checkCondition, which must agree before anything opens. Features plug in through
 * registries, for targets, openers, runners and condition types, so this code needs no knowledge
 * of their screens.
 */
#include "game/jump/JumpManager.h"

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/TaskData.h"
#include "engine/base/Log.h"
#include "game/TaskOperations.h"
#include "game/base/BaseView.h"
#include "game/base/JumpRoad.h"
#include "game/base/Notices.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/jump/JumpTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Levels.h"

namespace sys {
namespace {

using config::FunOpenData;
using config::Jump;
using config::UnlockType;

const game::JumpRoadRegistration kJumpRoad(&JumpManager::jumpToView);

// Run jumps with ids up to 4 start a task of that type, with no row looked up and no condition
// tested.
constexpr int kLastTaskType = 4;

// A role of level 50 meets a level condition of 50. Types other than level and task go to the
// newest registered decider.
bool holds(const config::Unlock& condition) {
    switch (condition.type) {
        case UnlockType::Level: return condition.value <= game::MainRoleVo::instance->role_lev;
        case UnlockType::Task: return game::TaskRegistration::tasks().checkTaskIsFinish(condition.value);
        case UnlockType::Activity: break;
    }
    const UnlockCondition* decided = Registry<UnlockCondition>::findLatest(condition.type);
    return decided && decided->holds(condition.value);
}

std::string refusalOf(const config::Unlock& condition) {
    using util::Tools::convertStepLev;
    if (condition.type == UnlockType::Level)
        return config::lang.format(game::JumpTexts::kNeedsLevel, convertStepLev(condition.value));
    // The notice for an unfinished task gives the task's level; a task that the table lacks gets
    // the general text.
    const auto* task = condition.type == UnlockType::Task ? config::TaskData.DATA1.find(condition.value) : nullptr;
    return task ? config::lang.format(game::JumpTexts::kNeedsTask, convertStepLev(task->level))
                : config::lang[game::CommonTexts::kNotOpenYet];
}

Value paramOf(const Jump& jump) {
    return jump.arg ? Value(*jump.arg) : Value();
}

void openTab(const Jump& jump) {
    const auto* row = FunOpenData.DATA6.find(jump.id);
    // The row may be null until checkCondition has agreed, so it is read only afterwards.
    if (JumpManager::checkCondition(row, jump.id)) game::CommonCtrl::instance->openContainer(row->tab, paramOf(jump));
}

void openFunction(const Jump& jump) {
    const auto* row = FunOpenData.DATA3.find(jump.id);
    if (!JumpManager::checkCondition(row, jump.id)) return;
    // A target of its own takes precedence and receives no argument; the general opener gets the
    // row's atom and the argument.
    if (const JumpTarget* special = Registry<JumpTarget>::find(jump.id)) {
        special->open();
    } else if (const auto openers = Registry<FunctionOpener>::entries(); !openers.empty()) {
        openers.back()->open(row->atom, paramOf(jump));
    }
}

void run(const Jump& jump) {
    if (jump.id <= kLastTaskType) return game::TaskRegistration::tasks().autoStartByType(jump.id);

    const config::Unlock* row = FunOpenData.DATA6.find(jump.id);
    if (!row) row = FunOpenData.DATA3.find(jump.id);
    const JumpRunner* runner = Registry<JumpRunner>::findLatest(jump.id);
    if (!JumpManager::checkCondition(row, jump.id) || !runner || !jump.arg) return;
    runner->run(*jump.arg);
}

}  // namespace

void JumpManager::jumpToView(const Jump& jump) {
    switch (jump.kind) {
        case Jump::kTab: return openTab(jump);
        case Jump::kFunction: return openFunction(jump);
        case Jump::kRun: return run(jump);
    }
}

bool JumpManager::checkCondition(const config::Unlock* row, int id) {
    if (!row) {
        engine::logWarning("JumpManager该功能ID在open_func_data中并不存在,请前往配置跳转id {}", id);
        return false;
    }
    if (!holds(*row)) {
        game::showNotice(refusalOf(*row));
        return false;
    }
    // This comes before the caller opens its target: the character window, for one, hides on this
    // event.
    fire(game::View::CLOSE_VIEW);
    return true;
}

}  // namespace sys
