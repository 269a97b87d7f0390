/*
 * Offers the flash sale's list as a companion to quick purchase and runs its window. The
 * registration answers whether the sale fits an advancement line, and opens the window with true
 * to place it at the side. The window settles on one sale when it opens, then fills its list from
 * that sale and refills it on each update.
 */
#include "game/openActivity/FlashScaleQuickView.h"

#include "engine/ui/Text.h"
#include "game/base/Dialogs.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/openActivity/OpeningWindows.h"
#include "game/shop/QuickPurchaseSide.h"
#include "game/shop/ShopCtrl.h"

namespace game {
namespace {

/// The row widgets that the list keeps, beyond those in view.
constexpr int kFlashSaleRowsInView = 5;

bool flashSaleOffers(std::optional<int> advanceType) {
    const OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    const std::optional<int> kind = model.getFlashSaleType();
    // The test for a missing kind is needed: two empty optionals compare equal, so a sale without
    // a line would otherwise match a request without one.
    if (!kind || kind != advanceType) return false;
    return model.getActOpenState(OPENACTIVITY::ACT_FLASH_SCALE) ||
           model.getActOpenState(OPENACTIVITY::ACT_EVERY_FLASH_SCALE);
}

const QuickPurchaseSideRegistration kFlashSaleBesideQuickPurchase(
    {.offers = &flashSaleOffers,
     .open = [] { OpeningWindows::openFlashScaleQuickView(true); },
     .close = [] { OpeningWindows::closeFlashScaleQuickView(); }});

}  // namespace

void FlashScaleQuickView::init() {
    _uiPath = "src/data/ui/shop/FlashScaleQuickUI";
    _uiOrder = kAboveWindows;
    addResource("res/newui/item.csprite");
    on("closeButtonOnClick", &FlashScaleQuickView::close);
}

void FlashScaleQuickView::openViewCallBack() {
    const OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    // The opening sale comes first if both are open; the id then stays fixed until the window is
    // opened again.
    _activityId = model.getActOpenState(OPENACTIVITY::ACT_FLASH_SCALE) ? OPENACTIVITY::ACT_FLASH_SCALE
                                                                       : OPENACTIVITY::ACT_EVERY_FLASH_SCALE;
    if (_param) {
        setVisible("block", false);
        engine::Node& panel = node("mc");
        // Moves the panel right by half its width: one 400 wide at x = 500 goes to 700.
        panel.setPositionX(panel.getPosition().x + panel.getContentSize().width / 2);
    }
    _rows = util::Tools::listViewOptimize<FlashScaleQuickItem>(get<engine::ListView>("ListView"), kFlashSaleRowsInView);
    updateList();
    listen(OpenActivityEvent::UPDATE_FLASH_SCALE, &FlashScaleQuickView::updateList);
    if (const auto term = model.getOpenAcTimeData(_activityId)) {
        _countdown.toServerTime(term->end_time,
                                util::Countdown::clockInto(text("time_txt"), {.padded = true, .wrap = true}));
    }
}

void FlashScaleQuickView::closeViewCallBack() {
    ShopCtrl::instance->closeQuickView();
}

void FlashScaleQuickView::updateList() {
    std::vector<FlashSaleRow> rows = OpenActivityCtrl::instance->getModel().getFSInfo(_activityId);
    // Rows with quick_type 0 are left out of this list.
    std::erase_if(rows, [](const FlashSaleRow& row) { return row.quick_type == 0; });
    // With nothing to show, the list keeps the rows it had.
    if (rows.empty()) return;
    _rows->initItems(std::move(rows));
}

}  // namespace game
