// What the market last reported: the listings of each category, in market order, the player's own listings, latest
// expiry first, the category tree of the buy tab, and the last press of each cooldown button.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/proto/proto_113.h"
#include "util/tools/Cooldown.h"

namespace game {

using MarketList = std::vector<proto::MarketListing>;

/// A market link's values: the seller, the listing and the category to show.
struct MarketLink {
    Int64 rid;
    uint32_t index = 0;
    int category = 0;

    /// A category key of the market's table, big x 100 + sub.
    static bool isCategory(int key);
    /// "handle,handle_market,<rid>,<index>[,<category>]": none unless the seller and the index are well formed. A
    /// category that the table lacks becomes the first.
    static std::optional<MarketLink> parse(std::string_view url);
};

/// The category tree: big category to its title and, by sub-category, theirs. Both are counted from 1.
struct MarketCategory {
    std::string titleName;
    std::map<int, std::string> treeList;
};
using MarketTree = std::map<int, MarketCategory>;

/// Colour, then stage, then quantity, then price, added into one weight; the heaviest first.
double marketOrderKey(const proto::MarketListing& listing);
void sortMarketList(MarketList& list);

/// The price of a whole listing, which overflows 32 bits.
inline int64_t totalPrice(const proto::MarketListing& listing) {
    return int64_t{listing.price} * listing.quantity;
}

class SellMarketModel {
public:
    static constexpr int kFirstCategory = 101;
    static constexpr int kRefreshKey = 1;
    /// The shout button of an own listing; wide enough for any index that the server sends.
    static int64_t shoutKey(uint32_t index) { return int64_t{index} * 10; }

    /// Sorts the list into market order and keeps it under the reply's type.
    const MarketList& setMarketList(int type, MarketList list);
    const MarketList* getMarketInfo(int type) const;
    void setSelfSellList(MarketList list);
    const MarketList& getSelfSellList() const { return _selfSelllist; }
    /// Built from the table on first use.
    const MarketTree& getTempBtnList();

    int64_t getBtnClickTime(int64_t key) const { return _clickTimeList.getBtnClickTime(std::to_string(key)); }
    void setClickTime(int64_t key, int64_t time) { _clickTimeList.setClickTime(std::to_string(key), time); }

    void clean();

private:
    std::map<int, MarketList> _marketList;
    MarketList _selfSelllist;
    MarketTree _buyMarketTitleList;
    util::ClickTimes _clickTimeList;
};

}  // namespace game
