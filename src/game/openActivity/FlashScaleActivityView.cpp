/*
 * Lays the day's offers out as a grid and keeps its cells in step with the model. openViewCallBack
 * finds the scroll view and must run before show(), which fetches the rows, sizes the inner
 * container and creates the cells. Later updates rebind those cells by index, so they rely on the
 * rows keeping their order.
 */
#include "game/openActivity/FlashScaleActivityView.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/common/GameItem.h"
#include "game/openActivity/FlashOffer.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/shop/ShopTexts.h"

namespace game {
namespace {

using namespace OPENACTIVITY;

constexpr float kGap = 3;
constexpr size_t kFlashScaleActivityViewColumns = 3;
/// The grid's inner height is never less than the view's own.
constexpr float kLeastHeight = 382;

// Both flash-sale events share this page; actId() tells its methods whose rows and end time to
// read.
const OpeningPageRegistration<FlashScaleActivityView> kFlashScaleActivityViewPage({ACT_FLASH_SCALE,
                                                                                   ACT_EVERY_FLASH_SCALE});

}  // namespace

// The cell ----------------------------------------------------------------------------------------------------------

void FlashScaleActivityItem::init() {
    _uiPath = "src/data/ui/openActivity/FlashScaleItem";
    on("buyBtnClick", &FlashScaleActivityItem::buyBtnClick);
}

void FlashScaleActivityItem::setData(const FlashSaleRow& row) {
    // Kept for buyBtnClick, which must buy the row shown last, not the one that the cell was
    // created with.
    _param = row;
    GameItem& cell = fillFlashOffer(*this, row);
    // The page always marks its offers: a row without a mark of its own shows the sale's.
    cell.setSaleFlag(true, row.sale_img == 0 ? 4 : row.sale_img);
    // The grid scrolls when dragged from the item.
    cell.setSwallowTouches(false);
    if (row.state == OpeningRowState::kClaimed) {
        engine::Button& buy = button("buy_btn");
        buy.setTitleText(config::lang[ShopTexts::kFlashBought]);
        buy.setEnabled(false);
    }
}

void FlashScaleActivityItem::buyBtnClick() {
    buyFlashOffer(_param);
}

// The page ----------------------------------------------------------------------------------------------------------

void FlashScaleActivityView::init() {
    _uiPath = "src/data/ui/openActivity/FlashScaleActivity";
}

void FlashScaleActivityView::openViewCallBack() {
    prepareTimeLine();
    _scroll = &get<engine::ScrollView>("ScrollView");
    listen(OpenActivityEvent::UPDATE_FLASH_SCALE, &FlashScaleActivityView::updateScrollView);
    // Hidden until show() has filled the grid, so that the bare layout is not seen.
    root().setVisible(false);
}

void FlashScaleActivityView::show() {
    setScrollView();
    updateTimeTxt(actId());
    root().setVisible(true);
}

void FlashScaleActivityView::setScrollView() {
    const std::vector<FlashSaleRow> rows = model().getFSInfo(actId());
    _maxItemCount = rows.size();
    // The integer division rounds up before the cast: seven rows give (7 + 2) / 3 = 3 lines.
    const auto lines =
        static_cast<float>((_maxItemCount + kFlashScaleActivityViewColumns - 1) / kFlashScaleActivityViewColumns);
    // Three lines need 192 * 3 - 3 = 573, as no gap follows the last. One line needs 189 and no
    // rows -3, and both are raised to 382. The cells are placed down from this height, so it must
    // be set before they are added.
    _maxHeight = std::max((FlashScaleActivityItem::kHeight + kGap) * lines - kGap, kLeastHeight);
    _scroll->setInnerContainerSize({_scroll->getInnerContainerSize().width, _maxHeight});
    addItemScroll(rows);
}

void FlashScaleActivityView::addItemScroll(const std::vector<FlashSaleRow>& rows) {
    _scroll->getContainer().removeAllChildren();
    _itemArr.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        FlashScaleActivityItem& cell = addTemplate<FlashScaleActivityItem>(_scroll->getContainer(), rows[i]);
        engine::Node& cellRoot = *cell.getRoot();
        const auto column = static_cast<float>(i % kFlashScaleActivityViewColumns);
        const auto line = static_cast<float>(i / kFlashScaleActivityViewColumns);
        cellRoot.setTag(static_cast<int>(i) + 1);
        // Left to right and top to bottom, the first line at the top; the position is the lower-left corner.
        cellRoot.setPosition({(FlashScaleActivityItem::kWidth + kGap) * column,
                              _maxHeight - (FlashScaleActivityItem::kHeight + kGap) * (line + 1) + kGap});
        _itemArr.emplace_back(cell);
    }
}

void FlashScaleActivityView::updateScrollView() {
    const std::vector<FlashSaleRow> rows = model().getFSInfo(actId());
    // The row count may differ from that of the grid as built, so the loop stops at the shorter of
    // the two; a handle whose cell is gone is skipped.
    for (size_t i = 0; i < rows.size() && i < _itemArr.size(); ++i) {
        if (FlashScaleActivityItem* cell = _itemArr[i].get()) cell->setData(rows[i]);
    }
}

}  // namespace game
