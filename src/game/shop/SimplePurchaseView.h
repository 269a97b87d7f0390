// Buys one item for gold at the price that the calling feature names: the quick purchase panel without its currency
// rows.
#pragma once

#include "game/base/BaseView.h"
#include "game/shop/ShopCtrl.h"

namespace game {

class SimplePurchaseView final : public ViewWith<SimplePurchaseRequest> {
    void init() override;
    void openViewCallBack() override;
    void setTotalNum(int64_t count);
    void buyButtonOnClick();
};

}  // namespace game
