// What the present meditation has brought so far. It shows while the role sits.
#pragma once

#include "game/base/UITemplate.h"
#include "game/effect/EffectSlot.h"

namespace game {

class SitPanel final : public UITemplate {
public:
    void show();
    void hide();

private:
    void init() override;
    void openViewCallBack() override;
    void followRole();
    void refresh();
    void showTime(int64_t seconds);

    EffectSlot _eff;
};

}  // namespace game
