/*
 * Turns the artefact tables into what the ladder shows: progress towards an unlock, a paging order
 * and a bonus as text. The functions keep no state; the role's level, the ladder record and the
 * test for ownership come from the caller.
 */
#include "game/crossSrv/ladder/LadderArtefacts.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "data/cfg/BuffData.h"
#include "data/cfg/FaqiData.h"
#include "data/proto/proto_325.h"

namespace game::ladder {
namespace {

constexpr std::string_view kLevel = "lev";
constexpr std::string_view kLadder = "ladder";

}  // namespace

UnlockProgress unlockProgress(const config::Condition* condition, int64_t roleLevel, const proto::U32501* record) {
    if (!condition) return {};
    if (condition->label == kLevel) return {.current = roleLevel, .target = condition->target_value};
    if (condition->label != kLadder) return {};
    UnlockProgress progress;
    // A nonzero target wins over target_value. With target 10 and 7 fights won the result is 7 of
    // 10; with target 0 and target_value 20 it counts the fights fought out of 20.
    if (condition->target != 0) {
        progress.target = condition->target;
        if (record) progress.current = record->succ;
    } else if (condition->target_value != 0) {
        progress.target = condition->target_value;
        if (record) progress.current = record->totle;
    }
    // Set even when both targets are 0, so no ladder condition counts as met before the record
    // arrives.
    progress.waitsForRecord = record == nullptr;
    return progress;
}

const config::Condition* unlockCondition(int artefactId) {
    const config::FaqiStar* first = config::FaqiData.findStar(artefactId, 1, 0);
    return first && !first->condition.empty() ? &first->condition.front() : nullptr;
}

UnlockProgress unlockProgress(int artefactId, int64_t roleLevel, const proto::U32501* record) {
    // An artefact without a condition passes null on and gets 0 of 0, which counts as met.
    return unlockProgress(unlockCondition(artefactId), roleLevel, record);
}

std::vector<int> artefactOrder(const std::function<bool(int)>& owned) {
    std::vector<int> ids;
    for (const auto& [id, row] : config::FaqiData.DATA2) ids.push_back(id);
    std::ranges::sort(ids);
    // The partition must be stable to keep the ascending order within both groups: ids 1 to 4 with
    // 2 owned become 1, 3, 4, 2.
    std::ranges::stable_partition(ids, [&](int id) { return !owned(id); });
    return ids;
}

std::optional<int64_t> buffBonus(const config::BuffRow* buff) {
    if (!buff || buff->attr.empty()) return std::nullopt;
    return buff->attr.begin()->second;
}

int64_t stepBonus(int artefactId, int step) {
    const config::FaqiStepBuff* row = config::FaqiData.findStep(artefactId, step);
    if (!row) return 0;
    return buffBonus(config::BuffData.find(row->buff.id, row->buff.lev)).value_or(0);
}

std::string bonusText(int64_t tenthsOfPercent) {
    // Division truncates towards zero and the remainder takes the sign of the value: -25 gives -2
    // and -5. For -5 the whole part is 0 and has lost the sign, so the sign is taken from the
    // input and the text is "-0.5%".
    const int64_t whole = tenthsOfPercent / 10;
    const int64_t tenth = tenthsOfPercent % 10;
    if (tenth == 0) return fmt::format("{:+}%", whole);
    // The tenth keeps the sign of the whole value, so that -25 reads as -2.5%.
    const char* sign = tenthsOfPercent < 0 ? "-" : "+";
    return fmt::format("{}{}.{}%", sign, std::abs(whole), std::abs(tenth));
}

}  // namespace game::ladder
