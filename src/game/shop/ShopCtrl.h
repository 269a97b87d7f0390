// The shop.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

struct QuickPurchaseRequest {
    int itemId = 0;
    int64_t num = 0;     ///< Wanted.
    int64_t hasNum = 0;  ///< Held.
};

class ShopCtrl final : public BaseCtrl<ShopCtrl> {
public:
    /// Offers an item that the player lacks.
    void quickPurchase(const QuickPurchaseRequest& request);
};

}  // namespace game
