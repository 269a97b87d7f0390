// The page of a lovers' event: goods sold for gold, each bought for the player or for the partner within its own
// limit, under the player's bond, with the event's picture and the time left.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/lover/LoverBuyItemView.h"

namespace game {

class OperateLoverView final : public OperatePage {
public:
    void init() override;
    void setData();
    void updateData() { setData(); }

private:
    void openViewCallBack() override;
    void registerEventListener();

    engine::Handle<util::RecyclingList<LoverBuyItemView>> _goods;
};

}  // namespace game
