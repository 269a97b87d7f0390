// The tip of exterior equipment, which is worn on an advancement line. An arrow compares it with the worn piece.
#pragma once

#include "game/tips/RolledTipView.h"

namespace game {

class AdvancedTipView final : public RolledTipView {
public:
    AdvancedTipView();

private:
    void initValue() override;
    void equip() override;
};

}  // namespace game
