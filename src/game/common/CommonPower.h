// The combat-power label, with a glow behind it. Layouts nest it as "game/common/CommonPower".
#pragma once

#include "game/base/UITemplate.h"
#include "game/effect/EffectSlot.h"

namespace game {

struct PowerStyle {
    bool growsRight = false;  ///< Keeps its left end, instead of being centred on its origin.
    int64_t added = 0;        ///< Above 0, shown as a gain behind the number.
    float gap = 10;           ///< Between the number and the gain's arrow.
    bool arrowOnly = false;   ///< Shows the arrow, and from now on never a gain's number.
};

class CommonPower final : public UITemplate {
public:
    void setNum(int64_t value, const PowerStyle& style = {});
    using UITemplate::setVisible;
    void setVisible(bool visible) { root().setVisible(visible); }

private:
    void init() override;
    void closeViewCallBack() override { _effect.reset(); }

    EffectSlot _effect;
};

}  // namespace game
