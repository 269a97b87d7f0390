#include "game/boss/BossMainCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {

namespace {
const sys::ModuleRegistration<BossMainCtrl> kModule("boss");
const FuncOpenRegistration kEntry("fun_open_boss",
                                  {.button = FuncButton::Preview, .tab = "RankBoss", .hasTabDots = true});
}  // namespace

int BossMainCtrl::getMijingToken() const {
    notBuilt("BossMainCtrl::getMijingToken");
    return 0;
}

int BossMainCtrl::getHuanjingToken() const {
    notBuilt("BossMainCtrl::getHuanjingToken");
    return 0;
}

std::optional<int> BossMainCtrl::getWorldBossToken() const {
    notBuilt("BossMainCtrl::getWorldBossToken");
    return std::nullopt;
}

int BossMainCtrl::getCurBossId() const {
    notBuilt("BossMainCtrl::getCurBossId");
    return 0;
}

std::optional<BossMainCtrl::RealmBoss> BossMainCtrl::getRealmBossInfo(config::SceneType) const {
    notBuilt("BossMainCtrl::getRealmBossInfo");
    return std::nullopt;
}

void BossMainCtrl::helpShareBoss(Int64, const std::string&, int) {
    notBuilt("BossMainCtrl::helpShareBoss");
}

}  // namespace game
