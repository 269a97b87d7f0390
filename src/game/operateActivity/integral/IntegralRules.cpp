/*
 * Turns the points event's configuration into ordered rows for the page and maps a task kind to
 * its destination. Both builders copy the event id into their rows, because a bound row claims or
 * reads progress with nothing else at hand. No state is kept between calls.
 */
#include "game/operateActivity/integral/IntegralRules.h"

#include <algorithm>
#include <map>

#include "game/common/ClaimRow.h"
#include "game/operateActivity/OperateActivityModel.h"

namespace game::IntegralRules {
namespace {

/// The kinds whose go-to checks an unlock condition, and its jump id.
const std::map<int, int> kJumpIds{{1, 32},   {2, 31},   {3, 33}, {4, 34},  {5, 35},  {6, 2065},
                                  {7, 1002}, {8, 2241}, {9, 41}, {10, 51}, {13, 21}, {14, 45}};

constexpr int kFirstKind = 1;
constexpr int kLastKind = 16;

}  // namespace

std::optional<int> jumpIdOf(int type) {
    // The table has no entry for kinds 11, 12, 15 and 16, so these give none, as does a kind
    // outside 1 to 16.
    const auto found = kJumpIds.find(type);
    if (found == kJumpIds.end()) return std::nullopt;
    return found->second;
}

TaskGiftRules::Goto gotoOf(int type) {
    // The task gift's kinds 1 to 16 lead to the same places; its later kinds are not the points event's.
    if (type < kFirstKind || type > kLastKind) return {.closesHall = false};
    return TaskGiftRules::gotoOf(Value(static_cast<int64_t>(type)));
}

std::vector<IntegralTier> sortedTiers(uint32_t actId, const std::vector<proto::U30854::Tier>& tiers,
                                      const std::function<int(uint32_t id)>& statusOf) {
    std::vector<IntegralTier> rows;
    rows.reserve(tiers.size());
    for (const proto::U30854::Tier& tier : tiers) rows.push_back({.act_id = actId, .tier = tier});
    return sortedByClaim(
        std::move(rows), [&](const IntegralTier& row) { return claimStateOf(statusOf(row.tier.id)); },
        [](const IntegralTier& row) { return row.tier.jifen; });
}

std::vector<IntegralTask> preparedTasks(uint32_t actId, const std::vector<proto::U30854::Task>& tasks,
                                        const OperateActivityModel& model) {
    std::vector<IntegralTask> rows;
    rows.reserve(tasks.size());
    for (const proto::U30854::Task& task : tasks) {
        const proto::ActProgress* progress = model.getIntegralTargetProgress(actId, task.id);
        // A task without a progress record counts as 0 completions, so it is still to do unless
        // its own count is 0.
        const uint32_t done = progress ? progress->value : 0;
        rows.push_back({.act_id = actId, .task = task, .his = done >= task.count, .cfgId = jumpIdOf(task.type)});
    }
    // False sorts before true: with task 7 done and tasks 9 and 3 not, the order is 3, 9, 7.
    std::ranges::stable_sort(rows, {}, [](const IntegralTask& row) { return std::pair(row.his, row.task.id); });
    return rows;
}

}  // namespace game::IntegralRules
