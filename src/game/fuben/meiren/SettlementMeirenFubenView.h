// A won beauty-tower floor: four smaller cells under a line that the rewards are in the bag.
#pragma once

#include "game/fuben/SettlementRewardView.h"

namespace game {

class SettlementMeirenFubenView final : public SettlementRewardView {
public:
    SettlementMeirenFubenView();
};

}  // namespace game
