/*
 * Fills one reward row from its parameter and, on a tap, passes the gift's bag id and the reward's
 * index to SelectGiftCtrl::reqUse().
 */
#include "game/selectGift/SelectGiftItem.h"

#include "data/cfg/ItemData.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "game/selectGift/SelectGiftCtrl.h"
#include "util/ColorTools.h"

namespace game {

void SelectGiftItem::init() {
    _uiPath = "src/data/ui/selectGift/SelectGiftItem";
    on("onClickBtn", &SelectGiftItem::onClickBtn);
}

void SelectGiftItem::openViewCallBack() {
    const config::ItemAmount& reward = getParam().prop;
    nested<GameItem>("item").setData(ItemInfo(reward));
    const config::ItemRow* row = config::ItemData.DATA1.find(reward.base_id);
    setText("name", row ? row->name : "");
    if (row) text("name").setTextColor(util::ColorTools::getC4bColor(util::ColorTools::GetColorByQuantity(row->color)));
}

void SelectGiftItem::onClickBtn() {
    // The row knows the gift by base id, but the request needs a bag id, so it is looked up at the
    // tap; if the bag gives none, nothing is sent.
    const std::optional<uint32_t> bagId = BagCtrl::instance->getItemId(getParam().baseId);
    if (!bagId) return;
    SelectGiftCtrl::instance->reqUse(*bagId, getParam().index);
}

}  // namespace game
