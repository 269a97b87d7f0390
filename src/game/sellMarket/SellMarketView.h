// The market's sell tab: the unbound items of the bag in a grid, and for the chosen one a count, a price per piece and
// the total, with the button that lists it after a confirmation. Typed numbers are digits only, and the count and the
// price are held to what the server takes before anything is sent.
#pragma once

#include "game/bag/ItemRecord.h"
#include "game/base/UITemplate.h"
#include "game/base/list/BaseGrid.h"
#include "game/common/GameItem.h"
#include "util/tools/HoldRepeat.h"

namespace game {

class SellMarketView final : public UITemplate {
public:
    static constexpr int kMinCells = 30;
    static constexpr int64_t kMinPrice = 2;

    /// Refills the grid and chooses the first item.
    void updateItemList();
    const std::optional<ItemRecord>& chosen() const { return _selectItemInfo; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void itemClick(GameItem* cell);
    void updateItemInfo(const ItemRecord& record);
    void resetData();
    void setTotalPrice();
    void inputEventOne(engine::Widget& field, engine::WidgetEvent event);
    void inputEventTwo(engine::Widget& field, engine::WidgetEvent event);
    void step(int delta);
    void maxButtonOnClick();
    void btnSellOnClick();
    void sendOnSell(uint32_t id, int64_t count, int64_t price);
    void clearGoodsInfo();

    std::optional<ItemRecord> _selectItemInfo;
    int64_t _MAX_NUM = 0;
    int64_t _singlePrice = kMinPrice;
    int64_t _sellNum = 1;
    util::BaseGrid<GameItem> _scrollview;
    util::HoldRepeat _addRepeat{scope(), [this] { step(1); }};
    util::HoldRepeat _subRepeat{scope(), [this] { step(-1); }};
};

}  // namespace game
