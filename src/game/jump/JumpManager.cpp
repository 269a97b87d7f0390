#include "game/jump/JumpManager.h"

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/TaskData.h"
#include "engine/base/Log.h"
#include "game/TaskOperations.h"
#include "game/base/BaseView.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/jump/JumpTexts.h"
#include "game/notice/Notices.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Levels.h"

namespace sys {
namespace {

using config::FunOpenData;
using config::Jump;
using config::UnlockType;

constexpr int kLastTaskType = 4;

std::map<int, JumpRegistration::Opener>& specialTargets() {
    static std::map<int, JumpRegistration::Opener> targets;
    return targets;
}

std::map<int, JumpRunRegistration::Runner>& runTargets() {
    static std::map<int, JumpRunRegistration::Runner> targets;
    return targets;
}

std::map<UnlockType, UnlockConditionRegistration::Holds>& unlockConditions() {
    static std::map<UnlockType, UnlockConditionRegistration::Holds> byType;
    return byType;
}

bool holds(const config::Unlock& condition) {
    switch (condition.type) {
        case UnlockType::Level: return condition.value <= game::MainRoleVo::instance->role_lev;
        case UnlockType::Task: return game::TaskRegistration::tasks().checkTaskIsFinish(condition.value);
        case UnlockType::Activity: break;
    }
    const auto decided = unlockConditions().find(condition.type);
    return decided != unlockConditions().end() && decided->second(condition.value);
}

std::string refusalOf(const config::Unlock& condition) {
    using util::Tools::convertStepLev;
    if (condition.type == UnlockType::Level)
        return config::lang.format(game::JumpTexts::kNeedsLevel, convertStepLev(condition.value));
    const auto* task = condition.type == UnlockType::Task ? config::TaskData.DATA1.find(condition.value) : nullptr;
    return task ? config::lang.format(game::JumpTexts::kNeedsTask, convertStepLev(task->level))
                : config::lang[game::CommonTexts::kNotOpenYet];
}

Value paramOf(const Jump& jump) {
    return jump.arg ? Value(*jump.arg) : Value();
}

void openTab(const Jump& jump) {
    const auto* row = FunOpenData.DATA6.find(jump.id);
    if (JumpManager::checkCondition(row, jump.id)) game::CommonCtrl::instance->openContainer(row->tab, paramOf(jump));
}

void openFunction(const Jump& jump) {
    const auto* row = FunOpenData.DATA3.find(jump.id);
    if (!JumpManager::checkCondition(row, jump.id)) return;
    if (const auto special = specialTargets().find(jump.id); special != specialTargets().end()) {
        special->second();
    } else if (const auto* entry = game::FuncOpenConfig::find(row->atom)) {
        entry->openView(paramOf(jump));
    }
}

void run(const Jump& jump) {
    if (jump.id <= kLastTaskType) return game::TaskRegistration::tasks().autoStartByType(jump.id);

    const config::Unlock* row = FunOpenData.DATA6.find(jump.id);
    if (!row) row = FunOpenData.DATA3.find(jump.id);
    const auto runner = runTargets().find(jump.id);
    if (!JumpManager::checkCondition(row, jump.id) || runner == runTargets().end() || !jump.arg) return;
    runner->second(*jump.arg);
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
    fire(game::View::CLOSE_VIEW);
    return true;
}

JumpRegistration::JumpRegistration(int id, Opener open) : _id(id), _open(open) {
    specialTargets().emplace(id, open);
}

/// The first of two registrations of one id is the target; the second's going leaves it.
JumpRegistration::~JumpRegistration() {
    if (const auto found = specialTargets().find(_id); found != specialTargets().end() && found->second == _open) {
        specialTargets().erase(found);
    }
}

JumpRunRegistration::JumpRunRegistration(int id, Runner run) : _id(id) {
    runTargets().insert_or_assign(id, run);
}

JumpRunRegistration::~JumpRunRegistration() {
    runTargets().erase(_id);
}

UnlockConditionRegistration::UnlockConditionRegistration(UnlockType type, Holds holds) : _type(type) {
    unlockConditions().insert_or_assign(type, holds);
}

UnlockConditionRegistration::~UnlockConditionRegistration() {
    unlockConditions().erase(_type);
}

}  // namespace sys
