#include "game/turnEgg/TurnEggCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<TurnEggCtrl> kModule("turnEgg");

}  // namespace

void TurnEggCtrl::openSuccessView(bool, const proto::U30819&) {
    notBuilt("TurnEggCtrl::openSuccessView");
}

}  // namespace game
