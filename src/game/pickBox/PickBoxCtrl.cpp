#include "game/pickBox/PickBoxCtrl.h"

#include "engine/base/Log.h"

namespace game {

namespace {
const sys::ModuleRegistration<PickBoxCtrl> kModule("pickBox");
}

bool PickBoxCtrl::isFinished() const {
    notBuilt("PickBoxCtrl::isFinished");
    return false;
}

}  // namespace game
