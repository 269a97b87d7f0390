// A title in the title window: its picture, its three bonuses, how it is won while the role lacks it, the end of its
// time while that lies ahead, and the button that wears it or takes it off.
#pragma once

#include "game/base/ItemTemplate.h"
#include "game/effect/EffectSlot.h"
#include "game/title/TitleCtrl.h"

namespace game {

class TitleItem final : public ItemOf<TitleState> {
private:
    void init() override;
    void onFlush() override;
    void closeViewCallBack() override { _effect.reset(); }

    void showPicture(const config::TitleRow& row);
    void onOperate();

    EffectSlot _effect;
};

}  // namespace game
