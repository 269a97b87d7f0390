/*
 * Turns the server's find-back list into the figures that a dialog shows. A dialog for one group
 * takes the price and rewards of its own entry, while a one-key dialog walks the whole list,
 * adding up the prices directly and the rewards through two separate sums. Nothing is kept between
 * calls.
 */
#include "game/welfare/ResourceFindRules.h"

#include "game/common/RewardCells.h"
#include "game/welfare/ResourceFindTexts.h"
#include "game/welfare/WelfareCtrl.h"

namespace game::ResourceFind {
namespace {

config::ItemAmount amountOf(const proto::U21101::Gain& gain) {
    return {.base_id = static_cast<int>(gain.base_id), .bind = gain.bind, .num = static_cast<int64_t>(gain.quantity)};
}

std::vector<ItemInfo> infosOf(const config::Gains& gains) {
    return {gains.begin(), gains.end()};
}

}  // namespace

std::vector<ItemInfo> itemsOf(const std::vector<proto::U21101::Gain>& gains) {
    std::vector<ItemInfo> items;
    items.reserve(gains.size());
    for (const proto::U21101::Gain& gain : gains) items.emplace_back(amountOf(gain));
    return items;
}

Amounts amountsOf(const FindDialogParam& param, const std::optional<proto::U21101>& list) {
    if (!param.isOneKey) {
        // Without an entry the price is 0 and both reward lists are empty.
        if (!param.entry) return {};
        return {.cost = param.entry->gold, .gold = itemsOf(param.entry->item_gold), .free = itemsOf(param.entry->item)};
    }
    // Entries of 30 and 50 gold that give 100 and 200 of one item come out as a cost of 80 and a
    // single record of 300.
    Amounts amounts;
    GainSum gold;
    GainSum free;
    if (list) {
        for (const proto::U21101::Entry& entry : list->list) {
            amounts.cost += entry.gold;
            for (const proto::U21101::Gain& gain : entry.item_gold) gold.add(amountOf(gain));
            for (const proto::U21101::Gain& gain : entry.item) free.add(amountOf(gain));
        }
    }
    amounts.gold = infosOf(gold.gains());
    amounts.free = infosOf(free.gains());
    return amounts;
}

// The limit itself still counts as bound: with 100 bound gold, a cost of 100 takes the bound text
// and 101 the other.
int costTextOf(int64_t cost, int64_t boundGold) {
    return cost <= boundGold ? ResourceFindTexts::kCostInBoundGold : ResourceFindTexts::kCostInGold;
}

}  // namespace game::ResourceFind
