#include "game/guide/GuideLimitCtrl.h"

#include "data/cfg/GuideTipsData.h"
#include "data/cfg/TaskData.h"
#include "game/TaskOperations.h"
#include "game/conceal/ConcealFlags.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/guild/GuildCtrl.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuideLimitCtrl> kGuideLimitCtrlModule("guideLimit");

/// The kinds of limit, each named by what blocks.
enum Kind {
    LEVEL_AT_MOST = 1,
    LEVEL_AT_LEAST = 2,
    GUILD_VIEW_CLOSED = 3,
    NOT_THIS_MAIN_TASK = 4,
    NOT_THIS_PRIVILEGE = 5,
    NO_DOABLE_MAIN_TASK = 6,
    NO_RING_TASK = 7,
    NOT_THIS_TOWER_FLOOR = 8,
    CHARGE_AT_MOST = 9,
    RETURN_NOT_BOUGHT = 10,
    RETURN_BOUGHT = 11,
    FULL_VIEW = 12,
    CHARGE_AT_LEAST = 14,
    INVEST_PLAN = 15,
};

/// With value 1 the limit blocks while the thing is absent, with any other value while it is there.
constexpr int kWhileAbsent = 1;

const Attributes* role() {
    return MainRoleVo::instance.get();
}

int level() {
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
    const int value = entry.value;
    switch (entry.kind) {
        case LEVEL_AT_MOST: return level() <= value;
        case LEVEL_AT_LEAST: return level() >= value;
        case GUILD_VIEW_CLOSED: return !GuildCtrl::instance->viewIsOpen();
        case NOT_THIS_MAIN_TASK: return TaskRegistration::tasks().mainTaskId() != value;
        case NOT_THIS_PRIVILEGE: return !role() || role()->tequan != value;
        case NO_DOABLE_MAIN_TASK: return TaskRegistration::tasks().canDoMainTaksId() == 0;
        case NO_RING_TASK: return !TaskRegistration::tasks().isHaveTaskByType(config::TaskType::Daily);
        case NOT_THIS_TOWER_FLOOR: return FuBenMainCtrl::instance->getTowerCell() != value;
        case CHARGE_AT_MOST: return charge() <= value;
        case RETURN_NOT_BOUGHT: return !OpenActivityCtrl::instance->isBuyYuanBaoReturn(value, entry.value2);
        case RETURN_BOUGHT: return OpenActivityCtrl::instance->isBuyYuanBaoReturn(value, entry.value2);
        case FULL_VIEW: return concealFlags.FullViewOpen == (value != kWhileAbsent);
        case CHARGE_AT_LEAST: return charge() >= value;
        case INVEST_PLAN: return OpenActivityCtrl::instance->getModel().investPlanIsBuy() == (value != kWhileAbsent);
        default: return false;
    }
}

}  // namespace game
