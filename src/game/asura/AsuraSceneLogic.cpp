// The tower across servers, played as the tower is, with a panel of its own.
#include "game/asura/AsuraCtrl.h"
#include "game/scene/SceneLogic.h"
#include "game/tower/TowerSceneLogic.h"

namespace game {

namespace {

class AsuraSceneLogic final : public TowerSceneLogic {
    void openPanel() override { AsuraCtrl::instance->openTowerScene(); }
    void closePanel() override { AsuraCtrl::instance->closeTowerScene(); }
};

const SceneLogicRegistration<AsuraSceneLogic> kAsuraSceneLogic{config::SceneType::CROSS_TOWER};

}  // namespace

}  // namespace game
