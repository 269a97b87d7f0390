// One listing of the buy tab: the item, its name in its quality, the price of one piece and of the whole listing,
// and the button that buys it after a confirmation. A category may hold many, so the rows recycle a few of these.
#pragma once

#include "data/proto/proto_113.h"
#include "game/base/UITemplate.h"

namespace game {

class SellItem final : public TemplateWith<proto::MarketListing> {
public:
    void reset(proto::MarketListing listing);
    void onClickBuy();

private:
    void init() override;
    void openViewCallBack() override;

    void setItemShowArrow(const proto::MarketListing& listing);
    void sendBuy() const;
};

}  // namespace game
