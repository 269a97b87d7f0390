// The team dungeon's result: the team's grade stamp over its rewards, and a line in place of the cells when nothing
// was won.
#pragma once

#include "game/fuben/SettlementRewardView.h"

namespace game {

class SettlementMultiFubenView final : public SettlementRewardView {
public:
    SettlementMultiFubenView();

private:
    void fill() override;
};

}  // namespace game
