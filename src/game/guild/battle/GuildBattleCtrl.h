// The guild battle.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class GuildBattleCtrl final : public BaseCtrl<GuildBattleCtrl> {
public:
    /// The wing that shows which flag a player carries; 0 for a status that is no flag.
    static int getBattleWing(int64_t battleStatus);
    void openTowerScene();
    void closeTowerScene();
};

}  // namespace game
