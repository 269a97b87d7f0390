// The rebate tab: a picture of the channel's recharge rebates, with nothing to press.
#pragma once

#include "game/welfare/WelfarePage.h"

namespace game {

class WelfareFanHuanView final : public WelfarePage {
public:
    void show(const WelfareData& data) override;

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
