// The flash-sale list that stands beside quick purchase when today's flash sale offers the item's advancement line:
// the sale's rows, bought one at a time, and the time left. It closes together with quick purchase.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/openActivity/FlashScaleQuickItem.h"
#include "util/tools/Countdown.h"

namespace game {

/// The parameter: whether it stands beside the quick purchase panel.
class FlashScaleQuickView final : public ViewWith<bool> {
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void updateList();

    int _activityId = 0;
    engine::Handle<util::RecyclingList<FlashScaleQuickItem>> _rows;
    util::Countdown _countdown{scope()};
};

}  // namespace game
