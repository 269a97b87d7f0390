/*
 * Walks the chapter table in its own order and matches each stage id with the enter counts held by
 * FuBenMainCtrl. Nothing is cached, so each answer follows the counts, level and tasks of the
 * moment. Three counters carry the rules: count is what is left, count_day what was entered today,
 * and count_his what was cleared at some time. stageState takes the frontier found by getPassId as
 * an argument, so that one walk can serve several rows.
 */
#include "game/fuben/juqing/FuBenJuqingRules.h"

#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonStoryData.h"
#include "game/TaskOperations.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game::juqing {
namespace {

// Null when there is no record for the stage; callers test for it before they read a counter.
const proto::FubenEnterCount* entryOf(int stage) {
    return FuBenMainCtrl::instance->getEnterDataById(stage);
}

// The rows must stand in the order of their chapter numbers, from 1: stageId looks for chapter n
// at place n - 1, while the walks report the row's own chapter field.
const std::vector<config::DungeonStoryTables::Chapter>& chapters() {
    return config::DungeonStoryData.DATA1;
}

// Counts chapter and index from 1 and gives 0 for a place outside the table, so stageState can ask
// for a neighbouring stage without checking first.
int stageId(int chapter, int index) {
    if (chapter < 1 || chapter > static_cast<int>(chapters().size())) return 0;
    const std::vector<int>& stages = chapters()[chapter - 1].dungeon_id;
    return index >= 1 && index <= static_cast<int>(stages.size()) ? stages[index - 1] : 0;
}

/// The level and the task that open a stage at the head of the chain.
bool conditionsHold(const config::DungeonRow& row) {
    // Without a role the level counts as 0, which keeps a stage with a higher level condition
    // locked.
    const int level = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
    if (FuBenMainCtrl::getCond(row.conds, "lev") > level) return false;
    return !row.task_id || TaskRegistration::tasks().checkTaskIsFinish(*row.task_id);
}

}  // namespace

int chooseChapter(std::optional<int> stage) {
    const int last = static_cast<int>(chapters().size());
    if (stage && *stage > 1) {
        for (const auto& chapter : chapters()) {
            const auto found = std::ranges::find(chapter.dungeon_id, *stage);
            if (found == chapter.dungeon_id.end()) continue;
            const proto::FubenEnterCount* entry = entryOf(*stage);
            // Place 3, counted from 0, is the fourth stage. With five chapters, a used up fourth
            // stage of chapter 2 leads to chapter 3, while that of chapter 5 stays at 5.
            const bool fourthDone = found - chapter.dungeon_id.begin() == 3 && entry && entry->count == 0;
            return fourthDone ? std::min(chapter.chapter + 1, last) : chapter.chapter;
        }
        return 1;
    }
    for (const auto& chapter : chapters()) {
        for (const int id : chapter.dungeon_id) {
            const proto::FubenEnterCount* entry = entryOf(id);
            if (entry && entry->count > 0) return chapter.chapter;
        }
    }
    // The lower bound keeps the answer at 1 for an empty table, since chapters are counted from 1.
    return std::max(last, 1);
}

Frontier getPassId() {
    Frontier frontier;
    for (const auto& chapter : chapters()) {
        for (const int id : chapter.dungeon_id) {
            const proto::FubenEnterCount* entry = entryOf(id);
            // The first record without an entry today ends the run, whatever was entered after it.
            // With stages 1 and 2 of chapter 1 entered and stage 3 not, the result is the second
            // stage and chapter 1.
            if (entry && entry->count_day == 0) return frontier;
            frontier = {id, chapter.chapter};
        }
    }
    return frontier;
}

StageState stageState(int chapter, int index, Frontier frontier) {
    StageState state;
    const int id = stageId(chapter, index);
    const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(id);
    const proto::FubenEnterCount* entry = entryOf(id);
    state.passRewards = entry && entry->count_his > 0;
    state.enteredToday = entry && entry->count_day > 0;
    const auto gate = [row] { return row && conditionsHold(*row) ? StageButton::Challenge : StageButton::Lock; };

    if (frontier.chapter == 0) {
        // The very first stage skips the gate, so neither a level nor a task can hold it back.
        state.button = chapter == 1 && index == 1 ? StageButton::Challenge : StageButton::Lock;
    } else if (chapter <= frontier.chapter) {
        // Comparing ids relies on them rising along the chain. With the frontier at row 2 of this
        // chapter, rows 1 and 2 lie behind it, row 3 goes through the gate, and row 4 keeps the
        // default lock.
        if (id <= frontier.stage) {
            state.button = state.enteredToday ? StageButton::None : StageButton::Challenge;
        } else if (index > 1 && stageId(chapter, index - 1) == frontier.stage) {
            state.button = gate();
        }
    } else if (index == 1 && frontier.stage == stageId(chapter - 1, 4)) {
        state.button = gate();
    }
    // A stage cleared before and not yet entered today can always be fought again.
    if (state.passRewards && !state.enteredToday) state.button = StageButton::Challenge;
    return state;
}

SweepReach sweepReach() {
    SweepReach reach;
    GainSum sum;
    for (const auto& chapter : chapters()) {
        for (size_t place = 0; place < chapter.dungeon_id.size(); ++place) {
            const int id = chapter.dungeon_id[place];
            const proto::FubenEnterCount* entry = entryOf(id);
            if (!entry || entry->count_his == 0 || entry->count == 0) continue;
            reach.chapter = std::max(reach.chapter, chapter.chapter);
            // Each later match overwrites the place, while the chapter only grows; both describe
            // the same stage because the table runs upwards. If the last match is the second stage
            // of chapter 3, the result is chapter 3, position 2.
            reach.position = static_cast<int>(place) + 1;
            if (const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(id)) sum.add(row->pass);
        }
    }
    reach.gains = sum.gains();
    return reach;
}

// Does not look at the entries left, so it can be true while sweepReach has no gains.
bool anyCleared() {
    return std::ranges::any_of(chapters(), [](const auto& chapter) {
        return std::ranges::any_of(chapter.dungeon_id, [](int id) {
            const proto::FubenEnterCount* entry = entryOf(id);
            return entry && entry->count_his > 0;
        });
    });
}

std::optional<int> stageToDo() {
    constexpr int kFirstStage = 5;
    const FuBenMainCtrl& dungeons = *FuBenMainCtrl::instance;
    const int64_t level = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
    int previous = 0;
    for (const auto& chapter : chapters()) {
        for (const int stage : chapter.dungeon_id) {
            const proto::FubenEnterCount* entry = entryOf(stage);
            if (stage == kFirstStage) {
                if (entry && entry->count_his == 0) return stage;
            } else if (const config::DungeonRow* row = dungeons.getBaseDataById(stage)) {
                const proto::FubenEnterCount* before = entryOf(previous);
                if (before && before->count_his > 0 && entry && entry->count > 0 &&
                    FuBenMainCtrl::getCond(row->conds, "lev") <= level && dungeons.taskDone(*row))
                    return stage;
            }
            // Moves on even past a stage that did not qualify, so each stage waits for its direct
            // neighbour, and the first of a chapter for the last of the chapter before.
            previous = stage;
        }
    }
    return std::nullopt;
}

}  // namespace game::juqing
