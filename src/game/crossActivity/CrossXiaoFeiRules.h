// What the consumption ranking works out from the server's records, apart from its screens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/proto/proto_167.h"
#include "data/proto/proto_308.h"

namespace game::CrossXiaoFeiRules {

/// A tier's places: "1" for one place, "4-10" for a range.
std::string rangeText(const proto::U30859::Reward& tier);
/// When the board stops counting: `showday` days before the event's end.
int64_t boardEnd(int64_t eventEnd, int64_t showday);
/// The own spending of the event's data, `list[1].value`; none before the data has come (the open list's entry has
/// no list).
std::optional<int64_t> ownSpending(const proto::U30804& record);
/// A value of a board entry's list of extras, such as the portrait (92) or the sex (46); 0 when it is missing.
int64_t platValue(const proto::RankRecord& entry, uint32_t type);

}  // namespace game::CrossXiaoFeiRules
