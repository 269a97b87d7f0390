/*
 * Sells a single item at the cost given in the request that opened the window. Opening fills in
 * the item and sets up the count stepper, whose changes come back through setTotalNum to redraw
 * the total. The count is held by the stepper alone, so buyButtonOnClick reads it from there,
 * compares the gold and sends P12105.
 */
#include "game/shop/SimplePurchaseView.h"

#include "data/proto/proto_121.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/Dialogs.h"
#include "game/common/GameItem.h"
#include "game/common/NumPanel.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

/// The count row takes the place of the hidden currency rows.
constexpr float kCountRise = 23;

}  // namespace

void SimplePurchaseView::init() {
    _uiPath = "src/data/ui/common/QuickPurchaseUI";
    _uiOrder = kAboveWindows;
    addResource("res/newui/item.csprite");
    on("closeButtonOnClick", &SimplePurchaseView::close);
    on("buyButtonOnClick", &SimplePurchaseView::buyButtonOnClick);
    on("checkBox1Event", [] {});
    on("checkBox2Event", [] {});
}

void SimplePurchaseView::openViewCallBack() {
    setVisible("priceNode", false);
    for (std::string_view moved : {"Text_1_1_1", "FileNode_2"}) {
        node(moved).setPositionY(node(moved).getPosition().y + kCountRise);
    }
    auto& cell = nested<GameItem>("item");
    cell.setData(ItemInfo(_param.base_id));
    cell.setIsShowTips(false);
    const config::ItemRow* item = config::ItemData.DATA1.find(_param.base_id);
    setText("itemName", item ? item->name : std::string());
    image("totalCurrency").loadCSprite("res/newui/common.csprite", "icon_sycee.png");

    auto& stepper = nested<NumPanel>("FileNode_2");
    stepper.setEventHandler([this](int64_t count) { setTotalNum(count); });
    // A max_num of 0 or less still allows one.
    stepper.setMaxNumOnly(std::max<int64_t>(_param.max_num, 1));
    stepper.setNum(1);
}

void SimplePurchaseView::setTotalNum(int64_t count) {
    setText("totalNumber", std::to_string(count * _param.cost));
}

void SimplePurchaseView::buyButtonOnClick() {
    // A stepper without a number counts as 1, the same count that opening sets.
    const int64_t count = nested<NumPanel>("FileNode_2").getNum().value_or(1);
    // Too little gold leaves the window open and sends nothing.
    if (MainRoleVo::instance->assets_gold < _param.cost * count) return;
    // The cap keeps the count within the 16 bits of kMaxBuyCount: 70000 goes out as 65535.
    ShopCtrl::sendGameNetProto(
        proto::P12105{.base_id = proto::fit(_param.base_id), .num = proto::fit(std::min(count, kMaxBuyCount))});
    close();
}

}  // namespace game
