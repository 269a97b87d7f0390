// A won beauty-tower floor: four smaller cells under a line that the rewards are in the bag.
#pragma once

#include "game/fuben/SettlementRewardView.h"

namespace game {

namespace SettlementType {
inline constexpr int meirenFuben = 12;
}  // namespace SettlementType

class SettlementMeirenFubenView final : public SettlementRewardView {
public:
    SettlementMeirenFubenView();
};

}  // namespace game
