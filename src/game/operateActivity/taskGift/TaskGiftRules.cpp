/*
 * Reads what a task gift row asks for and derives from it the row's place in the list, the
 * progress it shows and where its go-to button leads. A row's type is either a plain number, the
 * kind, or a map with the kind first and a parameter second; kindOf and secondOf take these apart
 * for the other functions. Nothing is kept between calls.
 */
#include "game/operateActivity/taskGift/TaskGiftRules.h"

#include <algorithm>
#include <map>

#include "game/common/ClaimRow.h"
#include "game/operateActivity/taskGift/TaskGiftTexts.h"

namespace game::TaskGiftRules {
namespace {

/// Kinds whose go-to checks an unlock condition, and its jump id. Kinds 19, 23 and 24 have an entry, which their
/// rows never reach: they come as pairs.
const std::map<int64_t, int> kJumpIds{{1, 32},    {2, 31},    {3, 33},    {4, 34},  {5, 35},    {6, 2065},  {7, 1002},
                                      {8, 2241},  {9, 62},    {10, 51},   {13, 21}, {14, 45},   {17, 2072}, {18, 2072},
                                      {19, 2072}, {20, 2072}, {21, 2072}, {22, 73}, {23, 2079}, {24, 2079}};

constexpr int64_t kDayRecharge = 24;

}  // namespace

std::optional<int64_t> kindOf(const Value& type) {
    return firstNumberOf(type);
}

std::optional<int64_t> secondOf(const Value& type) {
    // A plain number has no second part. In a map it stands under key 2, as the keys count from 1.
    if (!type.isMap()) return std::nullopt;
    return wholeNumberOf(type[2]);
}

std::optional<int> jumpIdOf(const Value& type) {
    // Only a plain number gets a jump id: type 6 gives 2065, while a pair such as {6, 1} gives
    // none. Kinds 11, 12, 15, 16 and 25 have no entry either, although gotoOf knows them.
    if (!type.isNumber()) return std::nullopt;
    const std::optional<int64_t> kind = wholeNumberOf(type);
    if (!kind) return std::nullopt;
    const auto found = kJumpIds.find(*kind);
    if (found == kJumpIds.end()) return std::nullopt;
    return found->second;
}

void sortRows(std::vector<TaskGiftRow>& rows) {
    const auto stateOf = [](const TaskGiftRow& row) { return claimStateOf(row.row.his, row.row.canGet); };
    const auto keyOf = [stateOf](const TaskGiftRow& row) -> int64_t {
        // Locked rows go by their id, the others by their target, so two rows of one unlocked
        // state with targets 100 and 50 show the 50 first. The sort is stable: rows with equal
        // keys keep the order they came in.
        if (stateOf(row) == ClaimState::Locked) return row.row.lib_id;
        // A target that is not a number sorts last among its state's rows.
        return row.row.valueNumber().value_or(INT64_MAX);
    };
    std::ranges::stable_sort(rows, claimOrder(stateOf, keyOf));
}

int64_t shownProgress(const OperateRow& row, std::optional<int64_t> progress,
                      const std::vector<proto::ActProgress>& list) {
    const int64_t shown = progress.value_or(0);
    // Other kinds show the progress as given, or 0 when there is none; a type without a kind also
    // ends here.
    if (kindOf(row.type) != kDayRecharge) return shown;
    const std::optional<int64_t> day = secondOf(row.type);
    const std::optional<int64_t> target = row.valueNumber();
    if (!day || !target) return shown;
    // Only the entries of this kind count: another kind's entry of the same day says nothing of this target.
    const bool reached = std::ranges::any_of(list, [&](const proto::ActProgress& entry) {
        // For type {24, 3} with target 100, an entry of day 3 with value 250 shows 100, the target
        // and not the 250. With value 60, the given progress shows instead.
        return entry.type == kDayRecharge && entry.day == *day && entry.value >= *target;
    });
    return reached ? *target : shown;
}

Goto gotoOf(const Value& type) {
    const std::optional<int64_t> kind = kindOf(type);
    const int64_t second = secondOf(type).value_or(0);
    // A type without a readable kind becomes 0, which no case has, so it gets the same empty
    // target as an unknown kind.
    switch (kind.value_or(0)) {
        case 1: return {GotoAction::Container, "ShareBoss"};
        case 2: return {GotoAction::Container, "RankBoss"};
        case 3: return {GotoAction::Container, "WorldBoss"};
        case 4: return {GotoAction::Container, "MiJing"};
        case 5: return {GotoAction::Container, "MoJing"};
        case 6:
        case 24: return {GotoAction::Recharge};
        case 7: return {GotoAction::Friends};
        case 8: return {GotoAction::Escort};
        case 9: return {GotoAction::DungeonLobby, "JinjieFuben"};
        case 10: return {GotoAction::DungeonLobby, "JingyanFuben"};
        case 11: return {GotoAction::AutoTask, {}, 3};
        case 12: return {GotoAction::AutoTask, {}, 4};
        case 13: return {GotoAction::Container, "BattleArena"};
        case 14: return {GotoAction::DungeonLobby, "MeiRenFuben2"};
        case 15: return {GotoAction::Notice, {}, TaskGiftTexts::kGoto15, false};
        case 16: return {GotoAction::Notice, {}, TaskGiftTexts::kGoto16, false};
        case 17: return {GotoAction::MarryHall, "gouliang", 5};
        case 18: return {GotoAction::MarryHall, {}, 3};
        // The row's own second part goes along here, as for kind 23: {19, 2} passes 2, and a plain
        // 19 passes 0.
        case 19: return {GotoAction::MarryHall, {}, second};
        case 20: return {GotoAction::MarryHall, "jequirity", 5};
        case 21: return {GotoAction::MarryHall, "dinner", 5};
        case 22: return {GotoAction::Container, "DateFuben"};
        case 23: return {GotoAction::TreasureHunt, {}, second};
        case 25: return {GotoAction::MarryHall, "fuben", 5};
        default: return {};
    }
}

}  // namespace game::TaskGiftRules
