// Tells the player that a scheduled activity has begun, and offers to go there. It opens with the activity's id.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class ActTipView final : public ViewWith<int> {
    void init() override;
    void openViewCallBack() override;
    void btnClickOne();
    void onClickClose();
};

}  // namespace game
