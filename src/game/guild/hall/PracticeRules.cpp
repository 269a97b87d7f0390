/*
 * Works out the bar and the gain from plain arguments and the practice table, keeping no state, so
 * equal arguments give equal results.
 */
#include "game/guild/hall/PracticeRules.h"

#include <algorithm>

#include "data/cfg/GuildData.h"

namespace game::hall {
namespace {

const config::GuildPracticeLevel* findLevel(int step, int lev) {
    const auto* levels = config::GuildData.DATA6.find(step);
    return levels ? levels->find(lev) : nullptr;
}

}  // namespace

PracticeTarget practiceTarget(int step, int lev) {
    PracticeTarget target{step, std::max(lev, 0) + 1};
    const auto* levels = config::GuildData.DATA6.find(step);
    // Levels count from 1, so the table's size is the step's last level. With eight levels, step 2
    // at level 8 asks for 9 and gets step 3, level 1.
    if (levels && static_cast<int>(levels->size()) < target.lev) {
        const int steps = static_cast<int>(config::GuildData.DATA6.size());
        target = {std::min(step + 1, steps), 1};
    }
    if (!findLevel(target.step, target.lev)) target = {step, lev};
    const config::GuildPracticeLevel* row = findLevel(target.step, target.lev);
    target.exp = row ? row->exp : 0;
    return target;
}

float practicePercent(int64_t exp, int64_t needed) {
    if (needed <= 0) return 0;
    return static_cast<float>(
        std::clamp<double>(100.0 * static_cast<double>(exp) / static_cast<double>(needed), 0, 100));
}

std::optional<int> gainMultiple(int64_t exp, std::optional<int64_t> oldExp, int64_t add) {
    if (!oldExp || add <= 0 || exp <= *oldExp) return {};
    // With `add` 50, a rise from 100 to 225 gives 125 / 50 = 2.
    const int64_t multiple = (exp - *oldExp) / add;  // whole multiples only: the sheet has no frame for 2.5
    if (multiple < 2) return {};
    // The cap keeps the narrowing to int in range.
    return static_cast<int>(std::min<int64_t>(multiple, 1'000'000));
}

}  // namespace game::hall
