// The hundred-fold return's window: a bundle sold once for yuanbao, whose first reward is a title card. It shows the
// bundle, the title (its effect or its picture) with its power and the card's name, the time left and the buy button.
// Sending the purchase hides the button; the claimed stamp shows only once the server has answered the purchase.
#pragma once

#include "game/base/BaseView.h"
#include "game/effect/EffectSlot.h"
#include "util/RichTextEx.h"
#include "util/tools/Countdown.h"

namespace game {

class HundredReturnView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showTitle(int titleId);
    void updateTimeTxt();
    /// The stamp follows the model's completed mark.
    void showBought();
    void buyClickCallBack();
    void okCallBack();

    int64_t _buyCount = 0;
    EffectSlot _effect;
    engine::Handle<util::RichTextEx> _richTxt;
    util::Countdown _downTime{scope()};
};

}  // namespace game
