#include "game/meiren/MeiRenCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<MeiRenCtrl> kModule("meiren");

}  // namespace

void MeiRenCtrl::openView(int) {
    notBuilt("MeiRenCtrl::openView");
}

}  // namespace game
