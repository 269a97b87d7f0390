// The feedback tab: the player writes up to 300 characters and sends them as written; nothing answers.
#pragma once

#include "game/welfare/WelfarePage.h"

namespace game {

class FanKuiPanel final : public WelfarePage {
public:
    void show(const WelfareData& data) override;

private:
    void init() override;
    void openViewCallBack() override;
    void onSureClick();
};

}  // namespace game
