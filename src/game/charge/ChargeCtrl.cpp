#include "game/charge/ChargeCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<ChargeCtrl> kModule("charge");

}  // namespace

void ChargeCtrl::openView() {
    notBuilt("ChargeCtrl::openView");
}

}  // namespace game
