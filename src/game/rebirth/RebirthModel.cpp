/*
 * Answers what can be collected, reached or bought by joining the server's last records with the
 * config tables. The take methods store records, and the query methods read them; until a record
 * has come, the queries that depend on it report nothing to do. The caller passes in the clock,
 * the role's level and the jiyuan amount. The one piece of running state is the ready flag, which
 * takeRoleData re-arms and tellReady uses up.
 */
#include "game/rebirth/RebirthModel.h"

#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/cfg/LevStepData.h"
#include "game/rebirth/BeautyRebirthRules.h"

namespace game {
namespace {

constexpr std::string_view kLevel = "lev";
constexpr uint8_t kClaimable = 1;

const config::DungeonRow* rebirthDungeon(int step) {
    const config::RebirthStep* row = config::LevStepData.DATA3.find(step);
    const auto* dungeons = config::DungeonData.dungeon.find(config::kRebirthDungeon);
    if (!row || !dungeons) return nullptr;
    const auto found = std::ranges::find(*dungeons, row->dun_id, &config::DungeonRow::id);
    return found == dungeons->end() ? nullptr : &*found;
}

const config::Condition* levelEntry(const config::Conditions& conds) {
    const auto found = std::ranges::find(conds, kLevel, &config::Condition::label);
    return found == conds.end() ? nullptr : &*found;
}

}  // namespace

// A condition with target 3 and target_value 5 gives 305, which compares directly with the role's
// level.
int RebirthModel::levelCondition(const config::Conditions& conds) {
    const config::Condition* level = levelEntry(conds);
    return level ? level->target * 100 + level->target_value : 0;
}

int RebirthModel::rebirthLevel(int step) {
    const config::DungeonRow* dungeon = rebirthDungeon(step);
    return dungeon ? levelCondition(dungeon->conds) : 0;
}

// Tells a dungeon without a level condition apart from one whose level works out as 0, since
// rebirthLevel returns 0 for both.
bool RebirthModel::hasRebirthLevel(int step) {
    const config::DungeonRow* dungeon = rebirthDungeon(step);
    return dungeon && levelEntry(dungeon->conds);
}

// The table is ordered by step, so its last key is the highest.
int RebirthModel::maxBeautyStep() {
    const auto& steps = config::LevStepData.DATA2;
    return steps.empty() ? 0 : std::prev(steps.end())->first;
}

std::pair<int, int> RebirthModel::nextBeautyLevel(int step, int stepLev) {
    if (step < maxBeautyStep() && stepLev >= kMaxStepLevel) return {step + 1, 0};
    return {step, stepLev + 1};
}

const config::GrowthLevel* RebirthModel::beautyLevel(int step, int stepLev) {
    const auto* levels = config::LevStepData.DATA2.find(step);
    return levels ? levels->find(stepLev) : nullptr;
}

int64_t RebirthModel::retrievalGold(int64_t value) {
    // A table without a rate would price nothing; count one point a gold instead.
    const int64_t perGold = std::max(1, config::LevStepData.DATA4.find_val.value);
    // Adding perGold - 1 before the division rounds up: at 10 points a gold, 25 points cost (25 +
    // 9) / 10 = 3 gold. Zero or negative points cost 0.
    return (std::max<int64_t>(0, value) + perGold - 1) / perGold;
}

bool RebirthModel::takeRoleData(const proto::U20709& record, uint32_t now) {
    bool newInterval = false;
    if (!_roleData) {
        // An interval that ran out before the run began is not announced.
        _roleTip = record.exp_ts <= now;
    } else if (record.exp_ts != _roleData->exp_ts && record.exp_ts > now) {
        _roleTip = false;
        newInterval = true;
    }
    // Stored last, because the interval check above needs the previous exp_ts.
    _roleData = record;
    return newInterval;
}

bool RebirthModel::canCollect(uint32_t now) const {
    return _roleData && _roleData->count > 0 && _roleData->exp_ts <= now;
}

bool RebirthModel::canRebirth(int64_t roleLev) const {
    return _roleData && _roleData->step < kMaxRoleStep && rebirthLevel(_roleData->step) <= roleLev;
}

bool RebirthModel::tellReady() {
    if (_roleTip) return false;
    _roleTip = true;
    return true;
}

BeautyWork RebirthModel::beautyWork(int64_t roleLev, int64_t jiyuan) const {
    BeautyWork work;
    if (!_noShowFind && _findInfo && _findInfo->value > 0) work.red = true;
    const proto::U20701* info = _beautyInfo.info ? &*_beautyInfo.info : nullptr;
    if (!info) return work;
    // Only the milestones that the page has a place for can be claimed there.
    if (std::ranges::any_of(beauty_rebirth::shownMilestones(info->list),
                            [](const auto& milestone) { return milestone.status == kClaimable; }))
        work.red = true;
    // Level 0 of a step is reached by the role's level, while the other levels are paid for in
    // jiyuan, so the two cases are tested differently below. A paid level with an empty loss list
    // adds no dot.
    const auto [step, level] = nextBeautyLevel(info->step, info->step_lev);
    const config::GrowthLevel* next = beautyLevel(step, level);
    if (!next) return work;
    work.hasNext = true;
    if (level != 0) {
        if (!next->loss.empty() && next->loss.front().num <= jiyuan) work.red = true;
    } else if (levelCondition(next->conds) <= roleLev) {
        work.red = true;
    }
    return work;
}

// Also resets the retrieval mark and the ready flag, so the next role record counts as the first
// of a run.
void RebirthModel::clear() {
    *this = {};
}

}  // namespace game
