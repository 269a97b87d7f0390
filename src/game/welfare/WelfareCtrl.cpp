#include "game/welfare/WelfareCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<WelfareCtrl> kModule("welfare");
const FuncOpenRegistration kEntry("fun_open_welfare", {.button = FuncButton::Rows});
const FuncOpenRegistration kSevenDays("fun_open_seven", {.button = FuncButton::Rows});

}  // namespace

void WelfareCtrl::initData() {
    notBuilt("WelfareCtrl::initData");
}

void WelfareCtrl::openView(int) {
    notBuilt("WelfareCtrl::openView");
}

void WelfareCtrl::shareSuccess() {
    notBuilt("WelfareCtrl::shareSuccess");
}

}  // namespace game
