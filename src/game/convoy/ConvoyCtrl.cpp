#include "game/convoy/ConvoyCtrl.h"

#include "engine/base/Log.h"
#include "game/jump/JumpManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<ConvoyCtrl> kModule("convoy");
const sys::JumpRegistration kJump(2241, [] { ConvoyCtrl::instance->openView(); });

}  // namespace

void ConvoyCtrl::openView() {
    notBuilt("ConvoyCtrl::openView");
}

bool ConvoyCtrl::getConvoyStatus() const {
    notBuilt("ConvoyCtrl::getConvoyStatus");
    return false;
}

void ConvoyCtrl::sendBless(Int64) {
    notBuilt("ConvoyCtrl::sendBless");
}

void ConvoyCtrl::finConvoyStartWay() {
    notBuilt("ConvoyCtrl::finConvoyStartWay");
}

}  // namespace game
