#include "game/marry/MarryCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<MarryCtrl> kModule("marry");

}  // namespace

void MarryCtrl::removeAllFlower() {
    notBuilt("MarryCtrl::removeAllFlower");
}

}  // namespace game
