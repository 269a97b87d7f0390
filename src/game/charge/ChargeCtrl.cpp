#include "game/charge/ChargeCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<ChargeCtrl> kModule("charge");
const FuncOpenRegistration kFirstCharge("fun_open_firstCharge", {.button = FuncButton::Rows});
const FuncOpenRegistration kEntry("fun_open_charge", {.button = FuncButton::Fixed, .openView = [](const Value&) {
                                                          ChargeCtrl::instance->openView();
                                                      }});

}  // namespace

void ChargeCtrl::openView() {
    notBuilt("ChargeCtrl::openView");
}

}  // namespace game
