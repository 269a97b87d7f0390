// The damage ranking beside a world-boss fight, of the world bosses' table.
#pragma once

#include "game/boss/info/BossHurtRankView.h"

namespace game {

class WorldBossInfoView final : public BossHurtRankView {
public:
    WorldBossInfoView();
};

}  // namespace game
