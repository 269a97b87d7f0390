// The quick purchase panel: an item that the player lacks, offered for bound gold, gold or both, with a count and
// its total. Only one shows at a time; the shop controller opens and closes it.
#pragma once

#include "game/base/BaseView.h"
#include "game/shop/ShopCtrl.h"

namespace game {

class QuickPurchasePanel final : public ViewWith<QuickPurchaseRequest> {
public:
    /// A currency that the item may be bought with.
    struct Row {
        QuickPriceRow price;
        int64_t max = 0;  ///< The most that may be chosen.
        bool bound = false;
    };
    const std::vector<Row>& rows() const { return _rows; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    /// Beside it, when today's flash sale offers the asking line's items.
    void openFlashSale();
    void initData();
    void selected(size_t row);
    void checkBoxEvent(size_t row);
    void setTotalNum(int64_t count);
    void buyButtonOnClick();
    int64_t count() const;
    static int64_t heldOf(const Row& row);

    std::vector<Row> _rows;
    size_t _current = 0;
};

}  // namespace game
