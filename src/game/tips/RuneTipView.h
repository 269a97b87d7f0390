// The tip of a rune.
#pragma once

#include "game/tips/RolledTipView.h"

namespace game {

class RuneTipView final : public RolledTipView {
public:
    RuneTipView();

private:
    void equip() override;
};

}  // namespace game
