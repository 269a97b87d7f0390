#include "game/jump/JumpManager.h"

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/TaskData.h"
#include "engine/base/Log.h"
#include "game/TaskOperations.h"
#include "game/base/BaseView.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/jump/JumpTexts.h"
#include "game/notice/Notices.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Levels.h"

namespace sys {
namespace {

using config::FunOpenData;
using config::Jump;
using config::UnlockType;

constexpr int kLastTaskType = 4;
constexpr int kEnterDungeon = 53;

std::map<int, JumpRegistration::Opener>& specialTargets() {
    static std::map<int, JumpRegistration::Opener> targets;
    return targets;
}

bool holds(const config::Unlock& condition) {
    switch (condition.type) {
        case UnlockType::Level: return condition.value <= game::MainRoleVo::instance->role_lev;
        case UnlockType::Task: return game::TaskRegistration::tasks().checkTaskIsFinish(condition.value);
        case UnlockType::Activity: return game::OpenActivityCtrl::instance->getModel().getActOpenState(condition.value);
    }
    return false;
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
    if (!JumpManager::checkCondition(row, jump.id) || jump.id != kEnterDungeon || !jump.arg) return;
    if (const auto* dungeon = game::FuBenMainCtrl::instance->getBaseDataById(*jump.arg)) {
        game::FuBenMainCtrl::instance->enterFuben(*dungeon, false);
    }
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

JumpRegistration::JumpRegistration(int id, Opener open) {
    specialTargets().emplace(id, open);
}

}  // namespace sys
