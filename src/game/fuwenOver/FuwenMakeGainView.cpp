#include "game/fuwenOver/FuwenMakeGainView.h"

#include "data/cfg/ItemData.h"
#include "game/common/GameItem.h"

namespace game {
namespace {

/// The button stands at the middle of the screen, not of its old place beside the draw-again button.
constexpr float kScreenCentreX = 640;

}  // namespace

void FuwenMakeGainView::init() {
    _uiPath = "src/data/ui/settlement/SettlementXunBaoView";
    setLayer(sys::Layer::UI);
    _uiOrder = 20;
    on("onEnterClick", &FuwenMakeGainView::onEnterClick);
    // The draw-again button is hidden here.
    ignore("onBuyClick");
}

void FuwenMakeGainView::openViewCallBack() {
    for (const char* unused : {"Panel_10", "btnBuy", "lblXiaoHao"}) setVisible(unused, false);
    setVisible("Panel_1", true);
    engine::Node& enter = node("btnEnter");
    const engine::Vec2 atScreen = enter.getParent()->convertToWorldSpace(enter.getPosition());
    enter.setPosition(enter.getParent()->convertToNodeSpace({kScreenCentreX, atScreen.y}).x, enter.getPosition().y);

    if (getParam().list.empty()) return;
    const proto::ItemEntry& first = getParam().list.front();
    nested<GameItem>("panel_item").setData(ItemInfo(first));
    if (const config::ItemRow* row = config::ItemData.DATA1.find(first.base_id)) setText("lblJiFen_1", row->name);
}

}  // namespace game
