/*
 * Plain calculations on the server's records that keep no state, so the order of calls does not
 * matter.
 */
#include "game/crossActivity/CrossXiaoFeiRules.h"

#include <algorithm>

#include <fmt/format.h>

namespace game::CrossXiaoFeiRules {

namespace {

constexpr int64_t kDay = 86400;

}  // namespace

std::string rangeText(const proto::U30859::Reward& tier) {
    if (tier.sr == tier.er) return fmt::format("{}", tier.sr);
    return fmt::format("{}-{}", tier.sr, tier.er);
}

int64_t boardEnd(int64_t eventEnd, int64_t showday) {
    // Times are in seconds: an end of 1000000 with a `showday` of 2 gives 1000000 - 172800 =
    // 827200, and a `showday` of 0 gives the event's end itself.
    return eventEnd - showday * kDay;
}

std::optional<int64_t> ownSpending(const proto::U30804& record) {
    if (record.list.empty()) return std::nullopt;
    return record.list.front().value;
}

int64_t platValue(const proto::RankRecord& entry, uint32_t type) {
    const auto found = std::ranges::find(entry.plat_list, type, &proto::RankPlat::plat_type);
    return found == entry.plat_list.end() ? 0 : found->plat_value;
}

}  // namespace game::CrossXiaoFeiRules
