// A row of the shop window: one goods entry of the shown shop, with its price, stock and marks. It is given the
// entry's place in the shop's list and reads the entry the controller holds, so a stock change shows at once.
#pragma once

#include "data/proto/proto_121.h"
#include "game/base/UITemplate.h"

namespace game {

class ShopView;

class ShopItems final : public TemplateWith<int> {
public:
    explicit ShopItems(ShopView* owner);
    void reset(int position);
    int getIndex() const { return _position; }

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
    void marketItemOnTouch();
    void shopItemRemainNumber(const proto::ShopGoodsEntry& record);
    /// Grey while locked or sold out.
    bool greyedFor(const proto::ShopGoodsEntry& record, int type) const;
    bool hasRedPoint(const proto::ShopGoodsEntry& record, int type) const;

    engine::Handle<ShopView> _owner;
    int _position = 0;
    bool _isGray = false;
};

}  // namespace game
