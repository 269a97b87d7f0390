// One listing of the buy tab: the item, its name in its quality, the price of one piece and of the whole listing,
// and the button that buys it after a confirmation.
#pragma once

#include "data/proto/proto_113.h"
#include "game/base/ItemTemplate.h"

namespace game {

class SellItem final : public ItemOf<proto::MarketListing> {
public:
    void onClickBuy();

private:
    void init() override;
    void onFlush() override;

    void setItemShowArrow(const proto::MarketListing& listing);
    void sendBuy() const;
};

}  // namespace game
