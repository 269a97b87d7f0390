// The rules of the task gift rows that need no screen: which unlock condition a target's go-to checks, the order of
// the rows, the progress that a row shows, and where its go-to leads.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/proto/proto_308.h"
#include "game/operateActivity/OperateActivityModel.h"

namespace game {

/// A target as the page lists it: the model's row and the jump id whose unlock condition its go-to checks.
struct TaskGiftRow {
    OperateRow row;
    std::optional<int> cfgId;
};

namespace TaskGiftRules {

/// A row's kind of play: the number of a plain `type`, or the first of a pair {kind, second value}.
std::optional<int64_t> kindOf(const Value& type);
/// The second value of a pair; none for a plain kind.
std::optional<int64_t> secondOf(const Value& type);

/// The jump id of a plain kind's unlock condition; none for a kind without one and for any pair.
std::optional<int> jumpIdOf(const Value& type);

/// Claimable rows first, then rows in progress, then claimed ones; claimable and claimed rows by their target,
/// smallest first, and rows in progress by their lib.
void sortRows(std::vector<TaskGiftRow>& rows);

/// The progress shown: the model's progress of the row's kind, 0 without one. A row of kind 24 {24, day} shows its
/// target once a progress entry of kind 24 and that day reaches it.
int64_t shownProgress(const OperateRow& row, std::optional<int64_t> progress,
                      const std::vector<proto::ActProgress>& list);

/// What a go-to does.
enum class GotoAction {
    Container,     ///< a tab of the common container
    Recharge,      ///< the recharge screen
    Friends,       ///< the friends window
    Escort,        ///< the walk to the escort's start
    DungeonLobby,  ///< a tab of the dungeon lobby
    AutoTask,      ///< the first held task of a task type, started automatically
    Notice,        ///< a notice, the hall staying open
    MarryHall,     ///< the marriage hall at a tab, with a sub-tab key
    TreasureHunt,  ///< the treasure hunt at a group
    Nothing,
};

struct Goto {
    GotoAction action = GotoAction::Nothing;
    std::string_view tab;  ///< The container or lobby tab, or the marriage hall's sub-tab key.
    int64_t number = 0;    ///< The task type, the marriage hall's tab, the hunt group or the notice's text id.
    bool closesHall = true;
};

/// Where a row's go-to leads, from its kind and, for kinds 19 and 23, its second value.
Goto gotoOf(const Value& type);

}  // namespace TaskGiftRules
}  // namespace game
