// The rules of the cross-server group buy that need no screen: the discount and the full price, the slots in which a
// group's buyer milestones stand, and how far its progress bar is filled.
#pragma once

#include <cstdint>
#include <span>

namespace game::TuanGouRules {

/// The six slots of a row, each with its stop along the bar in per cent; slot 0 is the bar's start.
inline constexpr int kSlots = 6;

/// The discount in tenths: the group's own, or 10 (none) for one that is not above 0.
int64_t discountOf(int64_t discount);

/// The price before the discount, in whole units: the price times 10 over the discount, rounded down; the price itself
/// without a discount.
int64_t fullPrice(int64_t price, int64_t discount);

/// The slot (1 to 6) of milestone `i` (from 1) of `count`: the milestones fill the slots from the right. Slots past
/// the left end fold into slot 1.
int slotOf(int i, int count);

/// How far the bar is filled, 0 to 100, for `buyers` against the milestones' counts, fewest first, of which the first
/// six stand in the row.
double barPercent(int64_t buyers, std::span<const int64_t> milestones);

}  // namespace game::TuanGouRules
