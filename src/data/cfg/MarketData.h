// The categories of the player market, each named by big category x 100 + sub-category.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct MarketCategoryRow {
    int btype = 0;  ///< The row's key.
    std::string bigTitle;
    std::string smallTitle;
    std::vector<int> item;  ///< Item types that the server files under the category.
    FIELDS(btype, bigTitle, smallTitle, item)
};

struct MarketTables {
    Rows<int, MarketCategoryRow> DATA1;
    FIELDS(DATA1)

    void checkReferences() const;
};

extern const MarketTables& MarketData;

/// A category's key is its big category times this, plus its sub-category, both counted from 1.
inline constexpr int kMarketCategoryBase = 100;
inline constexpr int marketCategoryKey(int big, int small) {
    return big * kMarketCategoryBase + small;
}

}  // namespace config
