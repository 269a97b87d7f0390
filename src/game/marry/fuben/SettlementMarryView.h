// The couple dungeon's won run: its rewards under the quiz's outcome as the caption.
#pragma once

#include "game/fuben/SettlementRewardView.h"

namespace game {

class SettlementMarryView final : public SettlementRewardView {
public:
    SettlementMarryView();

private:
    void fill() override;
};

}  // namespace game
