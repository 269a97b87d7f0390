/*
 * Turns milestone points into a bar percentage and sorts lucky tasks by what the role can do with
 * them. progressOf and shownMilestones share the limit set by kMilestoneMarks, so the bar and the
 * cells drawn from them agree on which milestones count. luckyStateOf judges one task against a
 * LuckyContext, and sortLucky uses that judgement as its first key.
 */
#include "game/rebirth/BeautyRebirthRules.h"

#include <algorithm>
#include <tuple>

#include "data/cfg/LevStepData.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Ids.h"

namespace game::beauty_rebirth {
namespace {

/// The sect task, which needs a guild.
constexpr int kSectTask = 2;

}  // namespace

std::span<const proto::RebirthMilestone> shownMilestones(std::span<const proto::RebirthMilestone> milestones) {
    return milestones.first(std::min(milestones.size(), kMilestoneMarks.size()));
}

// With targets 100, 200, 300 and 400, a value of 150 takes 22 from the first and adds 50/100 of 46
// - 22, giving 34; the later targets add nothing.
float progressOf(int64_t value, std::span<const proto::RebirthMilestone> milestones) {
    const auto shown = shownMilestones(milestones);
    float progress = 0;
    int64_t previous = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        const int64_t target = shown[i].target;
        const float mark = kMilestoneMarks[i];
        const float previousMark = i == 0 ? 0 : kMilestoneMarks[i - 1];
        if (value >= target) {
            progress = mark;
        } else if (value > previous) {
            // Here previous < value < target, so the span is never empty.
            progress +=
                static_cast<float>(value - previous) / static_cast<float>(target - previous) * (mark - previousMark);
        }
        progress = std::max(progress, 0.0f);
        previous = target;
    }
    // The last mark is 92, so a full bar has to be set apart from the loop.
    if (!shown.empty() && value >= shown.back().target) progress = 100;
    return progress;
}

LuckyContext LuckyContext::ofRole() {
    return {.inGuild = MainRoleVo::instance && !util::Tools::idIsZero(MainRoleVo::instance->guild_id),
            .opens = [](const config::Jump& jump) { return FuncOpenCtrl::checkCondition(jump.kind, jump.id); }};
}

LuckyState luckyStateOf(const proto::LuckyTaskProgress& task, const LuckyContext& context) {
    // This comes before the Done test, which 0 >= 0 would otherwise pass.
    if (task.count == 0 && task.max == 0) return LuckyState::Unavailable;
    // A count past the most is done too, as the card shows it.
    if (task.count >= task.max) return LuckyState::Done;
    if (task.id == kSectTask && !context.inGuild) return LuckyState::Unavailable;
    const config::RebirthSource* row = config::LevStepData.DATA1.find(task.id);
    if (!row) return LuckyState::Unavailable;
    // An empty opens skips the check, and the task counts as open.
    if (row->jump_id && context.opens && !context.opens(*row->jump_id)) return LuckyState::Unavailable;
    return LuckyState::Open;
}

void sortLucky(std::vector<proto::LuckyTaskProgress>& tasks, const LuckyContext& context) {
    // The order of the LuckyState enumerators is the sort order, so reordering them reorders the
    // strip.
    std::ranges::stable_sort(tasks, {}, [&](const proto::LuckyTaskProgress& task) {
        return std::tuple(static_cast<int>(luckyStateOf(task, context)), task.id);
    });
}

}  // namespace game::beauty_rebirth
