/*
 * Draws the goods entry at a given place in the owner's list and passes taps back to the owner.
 * `reset` may be called again for another place, so it clears the marks of the former entry before
 * working them out anew from the live entry and the item's config row. The outcome of the lock and
 * stock check is kept in `_isGray`, which decides later whether a tap selects the row.
 */
#include "game/shop/ShopItems.h"

#include "data/cfg/Lang.h"
#include "data/cfg/ShopData.h"
#include "engine/ui/ImageView.h"
#include "game/bag/WornEquipment.h"
#include "game/common/GameItem.h"
#include "game/shop/ShopCtrl.h"
#include "game/shop/ShopTexts.h"
#include "game/shop/ShopView.h"
#include "util/tools/Nodes.h"
#include "util/tools/QualityPlate.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr std::string_view kShopSheet = "res/newui/shop.csprite";
/// The corner badges that the shop sheet draws.
constexpr int kBadges = 4;
constexpr int kSingleLimit = 1;

const config::ShopGoodsRow* goodsRowOf(int type, uint32_t baseId) {
    const auto* goods = config::ShopData.DATA1.find(type);
    return goods ? goods->find(int(baseId)) : nullptr;
}

}  // namespace

ShopItems::ShopItems(ShopView* owner) : _owner(owner) {}

void ShopItems::init() {
    _uiPath = "src/data/ui/shop/ShopItem";
    on("marketItemOnTouch", &ShopItems::marketItemOnTouch);
}

void ShopItems::reset(int position) {
    _position = position;
    const int type = _owner->getTabIndex();
    const proto::ShopGoodsEntry* record = _owner->recordAt(position);
    // A place beyond the list hides the row and leaves its contents as they were.
    root().setVisible(record != nullptr);
    if (!record) return;

    setVisible("itemSelect", _owner->selectedNum() == position);
    // Has to be cleared before `greyedFor` runs, because that method only ever turns the mark on.
    setVisible("sell", false);
    shopItemRemainNumber(*record);

    auto& cell = nested<GameItem>("ItemNode");
    cell.setGray(false);
    for (const auto& part : node("itemPanel").getChildren()) util::Tools::delGray(*part);
    cell.setData(ItemInfo(record->base_id, 0, record->bind));
    cell.setIsShowTips(false);

    _isGray = greyedFor(*record, type);
    if (_isGray) {
        cell.setGray(true);
        for (const auto& part : node("itemPanel").getChildren()) util::Tools::setGray(*part);
    }

    const config::ItemRow* item = config::ItemData.DATA1.find(int(record->base_id));
    setText("giftName", item ? item->name : std::string());
    util::Tools::setQualityPlate(node("giftName_bg"), item ? item->color : 1);
    image("imageWing").loadCSprite("res/newui/common.csprite", ShopCtrl::getGiftName(type));
    setText("giftPrice", std::to_string(record->price));

    // Kinds 1 to 4 have a picture, so kind 2 loads `sell_2.png`; other kinds hide the badge.
    const bool badge = record->item_type >= 1 && record->item_type <= kBadges;
    setVisible("imageSell", badge);
    if (badge) image("imageSell").loadCSprite(kShopSheet, fmt::format("sell_{}.png", record->item_type));

    util::Tools::addRedPoint(root(), false);
    if (hasRedPoint(*record, type)) util::Tools::addRedPoint(root(), true);
}

bool ShopItems::greyedFor(const proto::ShopGoodsEntry& record, int type) const {
    const config::ShopGoodsRow* row = goodsRowOf(type, record.base_id);
    // Only the first condition is compared, and a locked row returns before the sold-out mark is
    // considered. Goods without a config row or conditions are not locked.
    if (row && !row->conds.empty() && getMinZhuan() < row->conds.front().target_value) return true;
    // Nothing left means sold out only when there is a limit; an entry with limit 0 stays open to
    // purchase.
    if (record.left_num == 0 && record.limit != 0) {
        setVisible("sell", true);
        return true;
    }
    return false;
}

bool ShopItems::hasRedPoint(const proto::ShopGoodsEntry& record, int type) const {
    if (std::ranges::find(ShopType::kPointShops, type) == std::end(ShopType::kPointShops)) return false;
    // Without a limit, `left_num` is expected to be 0; with one, at least one piece must remain.
    const bool stocked = record.limit == 0 ? record.left_num == 0 : record.left_num > 0;
    const config::ShopGoodsRow* row = goodsRowOf(type, record.base_id);
    // The configured value is a threshold on the amount that the owner reports for this shop: 50
    // lights the dot from 50 upwards, and 0 turns it off for that item.
    return stocked && row && row->red_point != 0 && row->red_point <= _owner->getChangeRoleAttr(type);
}

void ShopItems::shopItemRemainNumber(const proto::ShopGoodsEntry& record) {
    setVisible("remainNumber", record.limit != 0);
    if (record.limit == 0) return;
    // A limit of one has its own wording; both labels are followed by the number left.
    const int label = record.limit == kSingleLimit ? ShopTexts::kLeftOnce : ShopTexts::kLeft;
    setText("remainNumber", config::lang[label] + std::to_string(record.left_num));
}

void ShopItems::marketItemOnTouch() {
    // A greyed row ignores the tap, so locked or sold-out goods cannot be selected from here.
    if (!_isGray) _owner->selectItem(_position, true);
}

}  // namespace game
