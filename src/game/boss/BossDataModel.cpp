#include "game/boss/BossDataModel.h"

#include "engine/base/Log.h"

namespace game {

void BossDataModel::removeRankBossCare(int) {
    notBuilt("BossDataModel::removeRankBossCare");
}

}  // namespace game
