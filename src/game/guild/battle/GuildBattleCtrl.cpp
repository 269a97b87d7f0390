#include "game/guild/battle/GuildBattleCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildBattleCtrl> kModule("guildBattle");

}  // namespace

int GuildBattleCtrl::getBattleWing(int64_t battleStatus) {
    switch (battleStatus) {
        case 2: return 4802;
        case 4: return 4801;
        case 8: return 4803;
        default: return 0;
    }
}

void GuildBattleCtrl::openTowerScene() {
    notBuilt("GuildBattleCtrl::openTowerScene");
}

void GuildBattleCtrl::closeTowerScene() {
    notBuilt("GuildBattleCtrl::closeTowerScene");
}

}  // namespace game
