// The market's my-listings tab: a row for each of the player's own listings, as the server last reported them.
#pragma once

#include "game/base/UITemplate.h"
#include "game/base/list/ListView.h"
#include "game/sellMarket/SellListItem.h"

namespace game {

class SellListView final : public UITemplate {
public:
    void updateItemList();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    util::ListView<SellListItem> listReward;
};

}  // namespace game
