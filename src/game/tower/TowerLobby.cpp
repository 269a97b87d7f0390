/*
 * Registers the lobby page as "Tower" and instantiates its template for TowerKind.
 */
#include "game/tower/TowerLobby.h"

#include "game/tower/TowerKinds.h"
#include "game/tower/TowerLobbyImpl.h"

namespace game {
namespace {

const TabPageRegistration<TowerCtrl, TowerView> kTowerPage("Tower");

}  // namespace

template class TowerLobby<TowerKind>;

}  // namespace game
