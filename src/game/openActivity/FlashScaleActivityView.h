// The flash sale's page of the opening halls: the day's offers in a scrolling grid of three columns, each an item at
// a reduced gold price, each sold once; and the time left of the event. A purchase checks the gold, asks, and waits
// for the server, whose result disables the row here as it does in the shop's flash list.
#pragma once

#include <vector>

#include "game/base/UITemplate.h"
#include "game/openActivity/OpenActivityModel.h"
#include "game/openActivity/OpeningPage.h"

namespace engine {
class ScrollView;
}

namespace game {

/// A cell of the grid: the item, its name on its quality bar, the former and the sale price, and the buy button.
class FlashScaleActivityItem final : public TemplateWith<FlashSaleRow> {
public:
    static constexpr float kWidth = 255;
    static constexpr float kHeight = 189;

    /// Shows the row; a row bought shows so, and one for sale leaves the button as it is.
    void setData(const FlashSaleRow& row);
    const FlashSaleRow& row() const { return _param; }

private:
    void init() override;
    void openViewCallBack() override { setData(getParam()); }
    void buyBtnClick();

    FlashSaleRow _param;
};

class FlashScaleActivityView final : public OpeningPage {
public:
    void show() override;
    /// Builds the grid afresh from the day's rows.
    void setScrollView();
    /// Rebinds each cell built to the row now at its place; adds or removes none.
    void updateScrollView();

    const std::vector<engine::Handle<FlashScaleActivityItem>>& items() const { return _itemArr; }
    float maxHeight() const { return _maxHeight; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _itemArr.clear(); }
    void addItemScroll(const std::vector<FlashSaleRow>& rows);

    engine::ScrollView* _scroll = nullptr;
    size_t _maxItemCount = 0;
    float _maxHeight = 0;
    std::vector<engine::Handle<FlashScaleActivityItem>> _itemArr;
};

}  // namespace game
