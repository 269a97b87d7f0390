// The rules of the points event's page that need no screen: the order of its tiers and of its tasks, and where each
// kind of task leads.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/proto/proto_308.h"
#include "game/operateActivity/taskGift/TaskGiftRules.h"

namespace game {

class OperateActivityModel;

/// A tier of points as its row shows it.
struct IntegralTier {
    uint32_t act_id = 0;
    proto::U30854::Tier tier;
};

/// A task as its row shows it, with what the page works out as it opens.
struct IntegralTask {
    uint32_t act_id = 0;
    proto::U30854::Task task;
    bool his = false;          ///< Done when the page opened: its completions reach its count.
    std::optional<int> cfgId;  ///< The jump id whose unlock condition the task's button checks.
};

namespace IntegralRules {

/// The jump id of a task kind's unlock condition; none for the kinds that go unchecked.
std::optional<int> jumpIdOf(int type);

/// Where a task of the kind leads. Kinds 1 to 14 close the hall after, 15 and 16 post a notice and keep it, and any
/// other does nothing at all.
TaskGiftRules::Goto gotoOf(int type);

/// Claimable tiers first, then those not reached, then the claimed ones; within a state the fewest points first.
std::vector<IntegralTier> sortedTiers(uint32_t actId, const std::vector<proto::U30854::Tier>& tiers,
                                      const std::function<int(uint32_t id)>& statusOf);

/// The tasks with their done flags and jump ids, those still to do first, each part by task id.
std::vector<IntegralTask> preparedTasks(uint32_t actId, const std::vector<proto::U30854::Task>& tasks,
                                        const OperateActivityModel& model);

}  // namespace IntegralRules
}  // namespace game
