/*
 * Pure functions behind the role change screen: they take the server's answer, the role's sex and
 * portrait or a cost, look up config rows and return cells or finished text. They keep no state,
 * and a portrait or item missing from the tables does not stop them.
 */
#include "game/roleChange/RoleChangeRules.h"

#include <algorithm>

#include <fmt/printf.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/RoleChangeData.h"
#include "engine/base/Log.h"
#include "game/roleChange/RoleChangeTexts.h"
#include "util/tools/ToolTexts.h"

namespace game {
namespace {

// A double, so that 5400 seconds divide to 1.5 and not to 1.
constexpr double kSecondsPerHour = 3600;
/// Below this many hours the interval is told in seconds.
constexpr double kShortestInHours = 0.5;
constexpr int kSecondUnit = 3;  ///< Of the short units: day, hour, minute, second.
constexpr int kHourUnit = 1;    ///< Of the long units.

void addCell(std::vector<RoleHeadCell>& cells, int id, bool isLock, int64_t sex, int64_t icon) {
    const config::RoleHeadRow* row = config::RoleChangeData.role_head_list.find(id);
    // The range test comes before the cast below, which would turn a negative sex into a huge
    // index.
    if (!row || sex < 0 || sex >= std::ssize(row->img)) {
        engine::logWarning("角色修改配置里不存在头像ID：{}", id);
        return;
    }
    cells.push_back({.id = id, .img = row->img[static_cast<size_t>(sex)], .isLock = isLock, .isUse = id == icon});
}

}  // namespace

// Each list is sorted alone: owned 7, 3 and locked 5, 1 give 3, 7, 1, 5.
std::vector<RoleHeadCell> roleHeadCells(const proto::U12035& answer, int64_t sex, int64_t icon) {
    std::vector<int> owned;
    std::vector<int> locked;
    for (const auto& head : answer.owns) owned.push_back(head.own_id);
    for (const auto& head : answer.list) locked.push_back(head.id);
    std::ranges::sort(owned);
    std::ranges::sort(locked);

    std::vector<RoleHeadCell> cells;
    for (const int id : owned) addCell(cells, id, false, sex, icon);
    for (const int id : locked) addCell(cells, id, true, sex, icon);
    return cells;
}

// 1799 seconds stay in seconds, while 1800 make exactly 0.5 hours and read as 0.5 with the hour
// unit.
std::string renameIntervalText(int seconds) {
    const double hours = seconds / kSecondsPerHour;
    if (hours < kShortestInHours) {
        return std::to_string(seconds) + config::lang[util::ToolTexts::kShortUnits[kSecondUnit]];
    }
    // A quotient, written as every quotient on the screens: at most 14 significant digits, no trailing zeros.
    return fmt::sprintf("%.14g", hours) + config::lang[util::ToolTexts::kLongUnits[kHourUnit]];
}

std::string costLabel(const config::ItemAmount& cost) {
    const config::ItemRow* item = config::ItemData.DATA1.find(cost.base_id);
    const std::string name =
        item ? item->name : config::lang[RoleChangeTexts::kUnknownItem] + std::to_string(cost.base_id);
    return name + "*" + std::to_string(cost.num);
}

}  // namespace game
