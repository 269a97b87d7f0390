// The rules of the flower ranking and the rewards of the shown board's first five rank tiers.
#pragma once

#include "game/base/BaseView.h"
#include "game/flowerRank/FlowerRankCtrl.h"

namespace game {

class FlowerRankAwardView final : public ViewWith<std::vector<FlowerTier>> {
private:
    void init() override;
    void openViewCallBack() override;
    void showTier(size_t row, const FlowerTier* tier);
};

}  // namespace game
