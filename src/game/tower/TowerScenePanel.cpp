/*
 * Registers the panel shown inside the scene and instantiates its template for TowerKind.
 */
#include "game/tower/TowerScenePanel.h"

#include "game/tower/TowerKinds.h"
#include "game/tower/TowerScenePanelImpl.h"

namespace game {
namespace {

const TowerPanelRegistration<TowerCtrl, TowerSceneInfo> kTowerPanel;

}  // namespace

template class TowerScenePanel<TowerKind>;

}  // namespace game
