// The shop's rules that need no screen: the price rows of quick purchase, how many a row allows, and which point
// shops light their red dot.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "data/proto/proto_121.h"

namespace game {

namespace ShopType {
inline constexpr int kGold = 1;
inline constexpr int kBoundGold = 2;
inline constexpr int kSale = 8;  ///< Sells for gold too, and quick purchase looks here first.
/// The point shops, whose goods light red dots, in the order of their check.
inline constexpr int kPointShops[] = {3, 4, 5, 6};
}  // namespace ShopType

/// The most that one purchase message can carry.
inline constexpr int64_t kMaxBuyCount = UINT16_MAX;

using ShopLists = std::map<int, std::vector<proto::ShopGoodsEntry>>;

/// What one shop asks for an item.
struct QuickPriceRow {
    int64_t price = 0;
    int64_t num = 0;    ///< Purchases left while limited.
    int64_t limit = 0;  ///< 0 for unlimited.
    int64_t overlap = 1;
    int type = 0;  ///< The shop that sells it.

    /// Whether `count` more may be bought.
    bool hasStockFor(int64_t count) const { return limit == 0 || num >= count; }
};

/// The first entry of the shop's list that sells the item; none when the list has not arrived.
std::optional<QuickPriceRow> findPriceRow(const ShopLists& lists, int type, int itemId);

/// The most of a row that `held` pays for, within its stock and one stack. A price of 0 allows one stack.
int64_t rowMax(const QuickPriceRow& row, int64_t held);

struct QuickRows {
    std::optional<QuickPriceRow> sycee;  ///< For gold: from the sale shop when it sells the item, else the gold shop.
    std::optional<QuickPriceRow> bindSycee;  ///< For bound gold.
};
QuickRows findQuickRows(const ShopLists& lists, int itemId);

/// What an automatic purchase buys: a shop and a count, or none when it fails. `payGold` is asked last, and may
/// offer the recharge screen.
struct AutoBuy {
    int type = 0;
    int64_t num = 0;
};
std::optional<AutoBuy> decideAutoBuy(const QuickRows& rows, int64_t need, int64_t boundHeld,
                                     const std::function<bool(int64_t cost)>& payGold);

/// The point shops that hold a limited entry with purchases left whose threshold the role's amount reaches, in the
/// order of their check. `thresholdOf` gives none for goods that the shop table does not list.
std::vector<int> redPointShops(const ShopLists& lists, const std::function<int64_t(int type)>& amountOf,
                               const std::function<std::optional<int64_t>(int type, int itemId)>& thresholdOf);

}  // namespace game
