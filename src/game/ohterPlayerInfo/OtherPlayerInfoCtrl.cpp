#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<OtherPlayerInfoCtrl> kModule("ohterPlayerInfo");

}  // namespace

void OtherPlayerInfoCtrl::openView(Int64, int) {
    notBuilt("OtherPlayerInfoCtrl::openView");
}

}  // namespace game
