/*
 * Fills the dialog with one item and a stepper limited to that item's quantity. The use button
 * passes the item's base id and the chosen number to the bag, then closes the dialog.
 */
#include "game/common/BatchPanel.h"

#include "game/bag/BagCtrl.h"
#include "game/base/Dialogs.h"
#include "game/common/GameItem.h"
#include "game/common/NumPanel.h"

namespace game {

void BatchPanel::init() {
    _uiPath = "src/data/ui/common/BatchPanelUI";
    _uiOrder = kAboveWindows;
    on("useButtonOnClick", &BatchPanel::useButtonOnClick);
    on("closeButtonOnClick", &BatchPanel::close);
    // The dimmer only keeps touches from what lies behind.
    ignore("blockTouch");
}

void BatchPanel::openViewCallBack() {
    setText("name", _param.item.name());
    auto& cell = nested<GameItem>("item");
    cell.setData(_param.item);
    cell.setIsShowTips(false);

    auto& stepper = nested<NumPanel>("numberPanel");
    // The limit is set before the optional start, so the start is applied against this item's
    // quantity.
    stepper.setMaxNum(_param.item.quantity);
    if (_param.showNum) stepper.setNum(*_param.showNum);
    stepper.hideMaxButton();
}

void BatchPanel::useButtonOnClick() {
    // The number is read from the stepper before the dialog closes.
    BagCtrl::instance->useBaseIdItem(_param.item.base_id, nested<NumPanel>("numberPanel").getNum().value());
    close();
}

}  // namespace game
