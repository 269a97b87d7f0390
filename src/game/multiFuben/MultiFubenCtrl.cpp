#include "game/multiFuben/MultiFubenCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<MultiFubenCtrl> kModule("multiFubenCtrl");

}  // namespace

void MultiFubenCtrl::joinTeam(int) {
    notBuilt("MultiFubenCtrl::joinTeam");
}

}  // namespace game
