// What the treasury works out apart from drawing it: the grid's rows, the records of each day and the members'
// order in the hand-out list.
#pragma once

#include <array>
#include <vector>

#include "data/proto/proto_154.h"

namespace game {

inline constexpr int kTreasuryColumns = 8;
inline constexpr int kTreasuryLeastRows = 5;
/// Today and the two days before.
inline constexpr int kTreasuryDays = 3;

/// Rows of cells for so many items: as many as they fill, and never fewer than five.
int treasuryRows(size_t items);

/// The records by days back from `now`, 0 today: each is filed under the date it has in the device's time zone, the
/// same dates that the page names. Older records are left out; the order received is kept.
std::array<std::vector<proto::U15439::Entry>, kTreasuryDays> recordsByDay(const std::vector<proto::U15439::Entry>& log,
                                                                          int64_t now);

/// The members as the hand-out list shows them, from a copy: by post, then the highest total contribution first.
std::vector<proto::GuildMember> handOutOrder(std::vector<proto::GuildMember> members);

/// Rows of a record list made at once; the rest follow two a frame.
inline constexpr int kLogRowsAtOnce = 10;
/// The frame after which row `row` (from 1) of a record list is made: 0 for the first ten.
int logRowFrame(int row);

}  // namespace game
