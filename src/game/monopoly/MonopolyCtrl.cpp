#include "game/monopoly/MonopolyCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<MonopolyCtrl> kModule("monopoly");

}  // namespace

void MonopolyCtrl::onSetMonopolyBeginBtn(bool) {
    notBuilt("MonopolyCtrl::onSetMonopolyBeginBtn");
}

}  // namespace game
