// The recharge screen: the role's gold in the title bar, its VIP progress, the balance that the payment service holds
// for it, and the tiers in two rows that scroll sideways.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class ChargeView final : public BaseView {
public:
    /// Lays out the listed tiers anew, once the server has said which are bought.
    void updateItems();
    void updateYue();
    void updateVipLevel();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void onScrollEvent(engine::WidgetEvent event);
    void returnButtonOnClick();
};

}  // namespace game
