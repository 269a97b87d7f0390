// What a find-back dialog offers: the price and the rewards of one group, or of every listed group at once with the
// rewards of one item added up.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/proto/proto_211.h"
#include "game/bag/ItemRecord.h"

namespace game {

struct FindDialogParam;

namespace ResourceFind {

struct Amounts {
    int64_t cost = 0;
    std::vector<ItemInfo> gold;  ///< What a gold find-back gives.
    std::vector<ItemInfo> free;  ///< What a free find-back gives.
};

/// One group's as the server lists them; for one-key every listed group's, each item once with the counts added up
/// and the bound mark of the first record of it (no list counts as an empty one).
Amounts amountsOf(const FindDialogParam& param, const std::optional<proto::U21101>& list);
/// The text of the price line: the price within the bound gold, or beyond it.
int costTextOf(int64_t cost, int64_t boundGold);
/// An entry's rewards for the item cells.
std::vector<ItemInfo> itemsOf(const std::vector<proto::U21101::Gain>& gains);

}  // namespace ResourceFind
}  // namespace game
