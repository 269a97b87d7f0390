// The cross-server tower's lobby, in-scene panel and ranking: the tower's screens over the cross-server kind.
#include "game/asura/AsuraKind.h"
#include "game/tower/TowerLobbyImpl.h"
#include "game/tower/TowerRankViewImpl.h"
#include "game/tower/TowerScenePanelImpl.h"

namespace game {
namespace {

const TowerPanelRegistration<AsuraCtrl, AsuraSceneView> kAsuraPanel;
const TabPageRegistration<AsuraCtrl, AsuraView> kAsuraPage("Asura");
const TowerRankRegistration<AsuraCtrl, AsuraRankView> kAsuraRank;

}  // namespace

template class TowerScenePanel<AsuraKind>;
template class TowerLobby<AsuraKind>;
template class TowerRankWindow<AsuraKind>;

}  // namespace game
