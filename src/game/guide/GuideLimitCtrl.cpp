/*
 * Answers whether a tutorial step or a guide tip is held back, by testing the entries of its limit
 * list one by one until one blocks. An entry's kind picks the test: the common ones read the
 * player's role, the tasks or the conceal flags here, and the rest go to the decider that a
 * feature registered. Nothing is cached between calls.
 */
#include "game/guide/GuideLimitCtrl.h"

#include "data/cfg/GuideTipsData.h"
#include "data/cfg/TaskData.h"
#include "game/TaskOperations.h"
#include "game/conceal/ConcealFlags.h"
#include "game/guide/GuideRegistration.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuideLimitCtrl> kGuideLimitCtrlModule("guideLimit");

const Attributes* role() {
    return MainRoleVo::instance.get();
}

int level() {
    // Before the role exists the level counts as 0, so LEVEL_AT_MOST 10 blocks and LEVEL_AT_LEAST
    // 10 does not.
    return role() ? role()->role_lev : 0;
}

int64_t charge() {
    return role() ? role()->charge : 0;
}

}  // namespace

bool GuideLimitCtrl::isLimit(int stepId) const {
    const auto* step = config::GuideData.guide.find(stepId);
    return !step || isLimitByList(step->limit);
}

bool GuideLimitCtrl::isLimitTips(int tipId) const {
    const auto* tip = config::GuideTipsData.tips.find(tipId);
    return !tip || isLimitByList(tip->limit);
}

bool GuideLimitCtrl::isLimitByList(const config::GuideLimits& list) {
    return std::ranges::any_of(list, &GuideLimitCtrl::isLimitByData);
}

bool GuideLimitCtrl::isLimitByData(const config::GuideLimit& entry) {
    using enum GuideLimitKind;
    const int value = entry.value;
    const auto kind = static_cast<GuideLimitKind>(entry.kind);
    switch (kind) {
        case LEVEL_AT_MOST: return level() <= value;
        case LEVEL_AT_LEAST: return level() >= value;
        case NOT_THIS_MAIN_TASK: return TaskRegistration::tasks().mainTaskId() != value;
        // Without a role no privilege can match, so the entry blocks.
        case NOT_THIS_PRIVILEGE: return !role() || role()->tequan != value;
        case NO_DOABLE_MAIN_TASK: return TaskRegistration::tasks().canDoMainTaksId() == 0;
        case NO_RING_TASK: return !TaskRegistration::tasks().isHaveTaskByType(config::TaskType::Daily);
        case CHARGE_AT_MOST: return charge() <= value;
        // With kGuideLimitWhileAbsent as its value the entry blocks while the flag is off; with
        // any other value it blocks while the flag is on.
        case FULL_VIEW: return concealFlags.FullViewOpen == (value != kGuideLimitWhileAbsent);
        case CHARGE_AT_LEAST: return charge() >= value;
        default: {
            // The kinds that a feature's state decides.
            const GuideLimitRegistration::Blocks blocks = GuideLimitRegistration::find(kind);
            return blocks && blocks(entry);
        }
    }
}

}  // namespace game
