/*
 * Draws one market listing and sends its purchase. reset() serves both the first opening and a
 * later reuse of the row, so it has to set every part that depends on the listing. onClickBuy()
 * works out the total and the item's name again and asks for confirmation, and sendBuy() then
 * sends the listing's rid and index.
 */
#include "game/sellMarket/SellItem.h"

#include "data/cfg/Lang.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sellMarket/SellMarketTexts.h"
#include "game/tools/Costs.h"
#include "util/tools/QualityPlate.h"

namespace game {
namespace {

using config::lang;

// lev and exattr are set by hand because the constructor call covers base id, quantity and binding
// alone.
ItemInfo itemOf(const proto::MarketListing& listing) {
    ItemInfo raw(listing.base_id, listing.quantity, listing.bind);
    raw.lev = listing.lev;
    raw.exattr = listing.exattr;
    return raw;
}

}  // namespace

void SellItem::init() {
    _uiPath = "src/data/ui/sellMarket/SellItem";
    on("onClickBuy", &SellItem::onClickBuy);
}

void SellItem::openViewCallBack() {
    reset(getParam());
}

void SellItem::reset(proto::MarketListing row) {
    // Stored first, because onClickBuy() and sendBuy() read the listing from the parameter; after
    // the move `row` must not be read.
    _param = std::move(row);
    const proto::MarketListing& listing = getParam();
    const std::optional<ItemRecord> record = BagCtrl::initItem(itemOf(listing));
    auto& cell = nested<GameItem>("manItem1");
    cell.setData(record ? std::optional<ItemInfo>(*record) : std::nullopt);
    setItemShowArrow(listing);
    // A listing of an item that the table lacks shows an empty cell and a plain plate, and can still be bought.
    util::Tools::setQualityPlate(node("bg_2_4"), record ? record->color : 1);
    setText("Text_1", record ? record->name() : std::string());
    setText("Text_2_0", lang.format(SellMarketTexts::kUnitPrice, listing.price));
    setText("Text_2_1", lang.format(SellMarketTexts::kTotal, totalPrice(listing)));
}

void SellItem::setItemShowArrow(const proto::MarketListing& listing) {
    const config::ItemRow* row = config::ItemData.DATA1.find(static_cast<int>(listing.base_id));
    auto& cell = nested<GameItem>("manItem1");
    const bool compares = row && (row->group == config::ITEMTYPE_EXTERIOR || row->group == config::ITEMTYPE_FUWEN);
    // Set in both cases: a reused row may still show the arrow of the listing before it.
    cell.setIsShowArrow(compares);
    if (compares) cell.showArrow();
}

void SellItem::onClickBuy() {
    const proto::MarketListing& listing = getParam();
    const int64_t total = totalPrice(listing);
    // May be empty for an item the table lacks; the name in the question is then blank and the
    // purchase goes on.
    const std::optional<ItemRecord> record = BagCtrl::initItem(itemOf(listing));
    const std::string name = record ? record->name() : std::string();
    util::Tools::spendUnboundGold(total, lang.format(SellMarketTexts::kConfirmBuy, total, name, listing.quantity),
                                  guard([this] { sendBuy(); }));
}

void SellItem::sendBuy() const {
    const proto::MarketListing& listing = getParam();
    SellMarketCtrl::instance->sendBuyGoods(listing.rid, listing.index);
}

}  // namespace game
