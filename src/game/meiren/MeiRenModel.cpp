/*
 * Holds the beauties in two stores: the kept list, which full lists replace and single updates
 * edit, and the owned map, which full lists alone fill. Companion and power are worked out from
 * the kept list on each call, so they follow both kinds of message. The growth functions are free
 * of this state and read the tables.
 */
#include "game/meiren/MeiRenModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "util/tools/Attributes.h"

namespace game {

namespace meiren {

const config::GrowthLine* growthLine(const config::BeautyRow& beauty) {
    return config::LevStepData.DATA8.find(beauty.step);
}

// Adding 10 before dividing by 11 rounds up: 22 rows give 2 stages, 23 give 3.
int stageCount(const config::GrowthLine& line) {
    return static_cast<int>((line.size() + kRowsPerStage - 1) / kRowsPerStage);
}

const config::GrowthLevel* growthRow(const config::GrowthLine& line, int stage, int level) {
    return line.find(fmt::format("{}_{}", stage, level));
}

// With three stages, (1, 4) leads to row "1_5", (1, 10) breaks through to "2_0", and (3, 10) is
// the top. A gap in the rows gives kMissing for a level-up, but kBreak with a null row for a
// breakthrough, so `row` needs its own check.
NextStep nextStep(const config::GrowthLine& line, int stage, int level) {
    const int stages = stageCount(line);
    if (level >= kTopLevel && stage < stages) return {NextStep::kBreak, growthRow(line, stage + 1, 0)};
    if (level >= kTopLevel && stage == stages) return {NextStep::kTop};
    const config::GrowthLevel* row = growthRow(line, stage, level + 1);
    return {row ? NextStep::kLevel : NextStep::kMissing, row};
}

}  // namespace meiren

MeiRenModel::MeiRenModel() {
    for (const auto& [key, row] : config::LevStepData.DATA7) _catalogue.push_back(&row);
    // The sort is stable, so beauties with equal indexes stay in the table's order.
    std::ranges::stable_sort(_catalogue, {}, &config::BeautyRow::index);
}

const config::BeautyRow* MeiRenModel::beauty(int id) const {
    const auto found = std::ranges::find(_catalogue, id, &config::BeautyRow::id);
    return found == _catalogue.end() ? nullptr : *found;
}

const proto::MeiRenEntry* MeiRenModel::record(int id) const {
    const auto found = std::ranges::find(_list.list, id, &proto::MeiRenEntry::id);
    return found == _list.list.end() ? nullptr : &*found;
}

const proto::MeiRenEntry* MeiRenModel::owned(int id) const {
    const auto found = _actDic.find(id);
    return found == _actDic.end() ? nullptr : &found->second;
}

std::optional<proto::MeiRenEntry> MeiRenModel::setFullList(const std::vector<proto::MeiRenEntry>& list) {
    // Entries are merged in: a beauty absent from a later list stays owned.
    for (const proto::MeiRenEntry& entry : list) _actDic[entry.id] = entry;
    std::optional<proto::MeiRenEntry> added;
    if (_hasFullList) {
        // One list brings at most one new beauty: the first that the kept list lacks.
        const auto fresh =
            std::ranges::find_if(list, [this](const proto::MeiRenEntry& entry) { return !record(entry.id); });
        if (fresh != list.end()) added = *fresh;
    }
    // Replaced only after the search above, which compares with the old list. The wanted id beside
    // it is left as it was.
    _list.list = list;
    _hasFullList = true;
    return added;
}

void MeiRenModel::setOne(const proto::U20722& update) {
    for (proto::MeiRenEntry& entry : _list.list) {
        if (entry.id != update.id) continue;
        entry.step = update.step;
        entry.lev = update.lev;
        return;
    }
    _list.list.push_back({.id = update.id, .step = update.step, .lev = update.lev});
}

int MeiRenModel::companion() const {
    int chosen = 0;
    // Starts below (0, 0), so a beauty at stage 0, level 0 can still be chosen. Pairs compare the
    // stage first, so (2, 0) beats (1, 10).
    std::pair<int, int> best{-1, -1};
    for (const config::BeautyRow* row : _catalogue) {
        const proto::MeiRenEntry* entry = record(row->id);
        if (!entry) continue;
        const std::pair<int, int> rank{entry->step, entry->lev};
        if (rank > best) {
            best = rank;
            chosen = row->id;
        }
    }
    return chosen;
}

int64_t MeiRenModel::power() const {
    int64_t sum = 0;
    for (const proto::MeiRenEntry& entry : _list.list) {
        const config::BeautyRow* row = beauty(entry.id);
        const config::GrowthLine* line = row ? meiren::growthLine(*row) : nullptr;
        const config::GrowthLevel* level = line ? meiren::growthRow(*line, entry.step, entry.lev) : nullptr;
        if (level) sum += util::Tools::calcPower(level->attr);
    }
    return sum;
}

}  // namespace game
