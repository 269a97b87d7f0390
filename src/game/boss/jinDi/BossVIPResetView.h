// The popup that buys one more reset of the forbidden land's entries for the day: the next reset's price, the resets
// left at the player's VIP level, and the next level that allows more. It fills once as it opens; the lobby's count
// follows what the server sends back.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class BossVIPResetView final : public BaseView {
public:
    void init() override;

private:
    void openViewCallBack() override { setData(); }

    void setData();
    void onBuyClick();
    void onClickClose() { close(); }
};

}  // namespace game
