// Readings over the worn equipment as a whole, which the forge's goals, the achievements and the shop's tier
// conditions share.
#pragma once

#include <algorithm>
#include <limits>

#include "data/cfg/BagConst.h"
#include "game/bag/BagModel.h"

namespace game {

/// The lowest of `measure` over the slots, or `ifEmpty` as soon as one is empty.
template <class F>
int lowestOverSlots(const BagModel& bag, F measure, int ifEmpty) {
    int lowest = std::numeric_limits<int>::max();
    for (int slot = 1; slot <= config::EQUIP_MAX_COUNT; ++slot) {
        if (!bag.getEquipByPos(slot)) return ifEmpty;
        lowest = std::min(lowest, measure(slot));
    }
    return lowest;
}

/// The lowest tier; 0 while a slot is empty.
int getMinZhuan();

}  // namespace game
