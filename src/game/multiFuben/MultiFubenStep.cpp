#include "game/multiFuben/MultiFubenStep.h"

#include <algorithm>

#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Levels.h"

namespace game::multi_fuben {
namespace {

/// The rows are keyed by the step after the role's, times 100; the last is the eleventh's.
constexpr int kLastStepKey = 11;
constexpr int kStepsPerKey = 100;

}  // namespace

const config::DungeonMultiTables::Step* stepRow(int64_t roleLev) {
    const int step = std::max(util::Tools::convertStep(roleLev), 1);
    return config::DungeonMultiData.DATA1.find(std::min(step + 1, kLastStepKey) * kStepsPerKey);
}

const config::DungeonMultiTables::Step* stepRowOfRole() {
    return MainRoleVo::instance ? stepRow(MainRoleVo::instance->role_lev) : nullptr;
}

}  // namespace game::multi_fuben
