// One goods of the lovers' counter: the goods and its price, and its two purchases, one for the player and one for
// the partner, each with the purchases left. Buying for the partner needs a bond; the cell follows the bond's changes.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/lover/LoverRules.h"

namespace game {

class LoverBuyItemView final : public TemplateWith<LoverGoods> {
public:
    void init() override;
    void reset(LoverGoods goods);
    void setData();
    /// Enables the partner's purchase again from the bond's overview.
    void updateInfo();

private:
    /// What a purchase row allows, as last drawn.
    struct Purchase {
        std::optional<uint32_t> lib;
        int64_t limit = 0;
        int64_t left = 0;
    };

    void openViewCallBack() override;
    void drawPurchase(const Purchase& purchase, std::string_view countText, std::string_view buttonName,
                      bool allowed) const;
    void buy(const Purchase& purchase) const;
    void buyMe() { buy(_mine); }
    void buyShe() { buy(_partner); }

    uint32_t _price = 0;
    Purchase _mine;
    Purchase _partner;
};

}  // namespace game
