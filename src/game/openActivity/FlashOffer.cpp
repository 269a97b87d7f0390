/*
 * Binds a sale row to a cell's widgets and turns a buy into a confirmed purchase; both take the
 * price through firstNum, so the amount asked for is the amount shown.
 */
#include "game/openActivity/FlashOffer.h"

#include <string>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "game/base/LayoutOwner.h"
#include "game/common/GameItem.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/shop/ShopTexts.h"
#include "game/tools/Costs.h"
#include "util/tools/QualityPlate.h"

namespace game {
namespace {

// Only the first entry of a price counts; a row without one reads as 0.
int64_t firstNum(const config::Losses& amounts) {
    return amounts.empty() ? 0 : amounts.front().num;
}

}  // namespace

GameItem& fillFlashOffer(const LayoutOwner& cell, const FlashSaleRow& row) {
    GameItem& item = cell.nested<GameItem>("item");
    item.setData(row.gain.empty() ? std::nullopt : std::optional<ItemInfo>(row.gain.front()));
    // Goods missing from the item table still reach the item cell, but get an empty name and the
    // plate of quality 1, as a row without goods does.
    const config::ItemRow* goods = row.gain.empty() ? nullptr : config::ItemData.DATA1.find(row.gain.front().base_id);
    cell.setText("name_txt", goods ? goods->name : std::string());
    util::Tools::setQualityPlate(cell.node("color_img"), goods ? goods->color : 1);
    cell.setText("before_price_txt", std::to_string(firstNum(row.before_price)));
    cell.setText("now_price_txt", std::to_string(firstNum(row.loss)));
    return item;
}

void buyFlashOffer(const FlashSaleRow& row) {
    const int64_t price = firstNum(row.loss);
    // The callback copies both ids, since the row behind the reference may be gone when the player
    // answers.
    util::Tools::spendUnboundGold(price, config::lang.format(ShopTexts::kFlashConfirm, price),
                                  [lib = row.realid, event = row.base] { OpenActivityCtrl::sendReceive(lib, event); });
}

}  // namespace game
