/*
 * Answers the questions of quick purchase and of the red dots from the shop lists and the item
 * table, while wallet amounts, thresholds and the gold check come in from the caller.
 * findQuickRows gathers a gold row and a bound gold row through findPriceRow, and decideAutoBuy
 * chooses between them; redPointShops walks the lists on its own. Nothing is kept between calls,
 * and a row is a copy of an entry's numbers, so it must be looked up again after the lists change.
 */
#include "game/shop/ShopRules.h"

#include <algorithm>

#include "data/cfg/ItemData.h"

namespace game {

std::optional<QuickPriceRow> findPriceRow(const ShopLists& lists, int type, int itemId) {
    const auto list = lists.find(type);
    if (list == lists.end()) return std::nullopt;
    const auto entry = std::ranges::find(list->second, uint32_t(itemId), &proto::ShopGoodsEntry::base_id);
    if (entry == list->second.end()) return std::nullopt;
    // An item without a table row still gets a price row, with a stack of 1.
    const config::ItemRow* item = config::ItemData.DATA1.find(itemId);
    return QuickPriceRow{.price = entry->price,
                         .num = entry->left_num,
                         .limit = entry->limit,
                         .overlap = item ? std::max<int64_t>(item->overlap, 1) : 1,
                         .type = type};
}

int64_t rowMax(const QuickPriceRow& row, int64_t held) {
    // Holding 250 at a price of 30 pays for 8; with 3 left of a limited row the answer is 3, and a
    // smaller stack would lower it again. A negative amount counts as 0.
    int64_t most = row.price > 0 ? std::max<int64_t>(held, 0) / row.price : row.overlap;
    if (row.limit != 0) most = std::min(most, row.num);
    return std::min(most, row.overlap);
}

QuickRows findQuickRows(const ShopLists& lists, int itemId) {
    QuickRows rows;
    rows.sycee = findPriceRow(lists, ShopType::kSale, itemId);
    if (!rows.sycee) rows.sycee = findPriceRow(lists, ShopType::kGold, itemId);
    rows.bindSycee = findPriceRow(lists, ShopType::kBoundGold, itemId);
    return rows;
}

std::optional<AutoBuy> decideAutoBuy(const QuickRows& rows, int64_t need, int64_t boundHeld,
                                     const std::function<bool(int64_t cost)>& payGold) {
    // One message carries at most a full count; a caller still short asks again after the reply.
    need = std::min(need, kMaxBuyCount);
    if (need < 1) return std::nullopt;
    const bool boundUsable = rows.bindSycee && rows.bindSycee->hasStockFor(need);
    if (!boundUsable && (!rows.sycee || !rows.sycee->hasStockFor(need))) return std::nullopt;
    // Bound gold must cover the whole count, as one purchase is never split: 5 at 10 each with 40
    // held goes on to gold.
    if (boundUsable && boundHeld >= rows.bindSycee->price * need) return AutoBuy{rows.bindSycee->type, need};
    if (!rows.sycee || !payGold(rows.sycee->price * need)) return std::nullopt;
    return AutoBuy{rows.sycee->type, need};
}

std::vector<int> redPointShops(const ShopLists& lists, const std::function<int64_t(int type)>& amountOf,
                               const std::function<std::optional<int64_t>(int type, int itemId)>& thresholdOf) {
    std::vector<int> lit;
    for (const int type : ShopType::kPointShops) {
        const auto list = lists.find(type);
        if (list == lists.end()) continue;
        const int64_t amount = amountOf(type);
        const bool any = std::ranges::any_of(list->second, [&](const proto::ShopGoodsEntry& entry) {
            // Unlimited goods light no dot.
            if (entry.left_num == 0 || entry.limit == 0) return false;
            const std::optional<int64_t> threshold = thresholdOf(type, int(entry.base_id));
            return threshold && *threshold <= amount;
        });
        if (any) lit.push_back(type);
    }
    return lit;
}

}  // namespace game
