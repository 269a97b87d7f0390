// The exchange of the player's war goods for one of the two war cars.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class GuildWarExchangeView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;

    void updatePersonalInfo();
    void onExchangeClick(const engine::Widget& sender);
};

}  // namespace game
