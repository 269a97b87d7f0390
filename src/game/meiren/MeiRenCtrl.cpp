#include "game/meiren/MeiRenCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<MeiRenCtrl> kModule("meiren");
const FuncOpenRegistration kEntry("fun_open_meiRen", {.button = FuncButton::Menu});

}  // namespace

void MeiRenCtrl::openView(int) {
    notBuilt("MeiRenCtrl::openView");
}

}  // namespace game
