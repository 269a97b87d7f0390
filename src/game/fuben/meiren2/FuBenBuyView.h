// The purchase of one more entry of a dungeon for the day. The number of purchases a day follows the role's VIP
// level, and each purchase of the day has its own price; the popup shows the next price, what the role's level still
// allows, and the next level that allows more. Each lobby that sells entries keeps its own.
#pragma once

#include "game/base/BaseView.h"

namespace game {

struct FuBenBuyParam {
    int id = 0;  ///< The dungeon.
};

class FuBenBuyView final : public ViewWith<FuBenBuyParam> {
public:
    void init() override;

    /// The purchases a day that VIP level `vip` allows for the dungeon; 0 for a level that the table lacks.
    static int allowedPurchases(int dungeonId, int vip);
    /// The first level from `vip` up that allows more than `allowed` purchases of the dungeon; 0 for none.
    static int getNextVIP(int dungeonId, int vip, int allowed);

private:
    void openViewCallBack() override;

    void setData();
    void onBuyClick();
    void onClickClose();
};

}  // namespace game
