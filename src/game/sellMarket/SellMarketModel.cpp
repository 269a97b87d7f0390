#include "game/sellMarket/SellMarketModel.h"

#include <algorithm>

#include "data/cfg/MarketData.h"
#include "engine/base/Strings.h"
#include "game/bag/BagCtrl.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

constexpr double kColorWeight = 1'000'000;
constexpr double kStageWeight = 10'000;
constexpr double kQuantityWeight = 100;
constexpr double kPriceDivisor = 999'999;

std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool MarketLink::isCategory(int key) {
    return config::MarketData.DATA1.find(key) != nullptr;
}

std::optional<MarketLink> MarketLink::parse(std::string_view url) {
    constexpr size_t kWithoutCategory = 4;
    const std::vector<std::string_view> parts = splitCommas(url);
    if (parts.size() < kWithoutCategory || parts.size() > kWithoutCategory + 1) return std::nullopt;
    if (parts[0] != "handle" || parts[1] != "handle_market") return std::nullopt;
    const std::optional<Int64> rid = util::Tools::str2id(parts[2]);
    const auto index = allDigits(parts[3]) ? engine::parseNumber<uint32_t>(parts[3]) : std::nullopt;
    if (!rid || !index) return std::nullopt;
    MarketLink link{.rid = *rid, .index = *index, .category = SellMarketModel::kFirstCategory};
    if (parts.size() > kWithoutCategory && allDigits(parts[4])) {
        const auto category = engine::parseNumber<int>(parts[4]);
        if (category && isCategory(*category)) link.category = *category;
    }
    return link;
}

double marketOrderKey(const proto::MarketListing& listing) {
    ItemInfo raw(listing.base_id, listing.quantity, listing.bind);
    raw.lev = listing.lev;
    raw.exattr = listing.exattr;
    const std::optional<ItemRecord> record = BagCtrl::initItem(raw);
    // An item that the table lacks has neither colour nor stage, and sorts by its count and price below every known
    // item of colour 1 or more.
    const double color = record ? record->color : 0;
    const double stage = record ? record->row().stage.value_or(0) : 0;
    return color * kColorWeight + stage * kStageWeight + listing.quantity * kQuantityWeight +
           listing.price / kPriceDivisor;
}

void sortMarketList(MarketList& list) {
    std::vector<std::pair<double, proto::MarketListing>> keyed;
    keyed.reserve(list.size());
    for (proto::MarketListing& listing : list) keyed.emplace_back(marketOrderKey(listing), std::move(listing));
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = std::move(keyed[i].second);
}

const MarketList& SellMarketModel::setMarketList(int type, MarketList list) {
    sortMarketList(list);
    return _marketList[type] = std::move(list);
}

const MarketList* SellMarketModel::getMarketInfo(int type) const {
    const auto found = _marketList.find(type);
    return found == _marketList.end() ? nullptr : &found->second;
}

void SellMarketModel::setSelfSellList(MarketList list) {
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a.end_ts > b.end_ts; });
    _selfSelllist = std::move(list);
}

const MarketTree& SellMarketModel::getTempBtnList() {
    if (!_buyMarketTitleList.empty()) return _buyMarketTitleList;
    for (const auto& [key, row] : config::MarketData.DATA1) {
        MarketCategory& big = _buyMarketTitleList[key / config::kMarketCategoryBase];
        big.titleName = row.bigTitle;
        if (!row.smallTitle.empty()) big.treeList[key % config::kMarketCategoryBase] = row.smallTitle;
    }
    return _buyMarketTitleList;
}

void SellMarketModel::clean() {
    _marketList.clear();
    _selfSelllist.clear();
    _buyMarketTitleList.clear();
    _clickTimeList.clear();
}

}  // namespace game
