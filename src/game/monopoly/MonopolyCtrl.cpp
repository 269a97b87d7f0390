#include "game/monopoly/MonopolyCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<MonopolyCtrl> kModule("monopoly");
const FuncOpenRegistration kEntry("fun_open_monopoly", {.button = FuncButton::Rows});

}  // namespace

void MonopolyCtrl::onSetMonopolyBeginBtn(bool) {
    notBuilt("MonopolyCtrl::onSetMonopolyBeginBtn");
}

}  // namespace game
