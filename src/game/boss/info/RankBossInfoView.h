// The damage ranking beside a rank-boss fight, of the bosses of the level steps.
#pragma once

#include "game/boss/info/BossHurtRankView.h"

namespace game {

class RankBossInfoView final : public BossHurtRankView {
public:
    RankBossInfoView();
};

}  // namespace game
