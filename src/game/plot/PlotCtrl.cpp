#include "game/plot/PlotCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<PlotCtrl> kModule("plot");

}  // namespace

void PlotCtrl::checkAddMon(const ObjVo&) {
    notBuilt("PlotCtrl::checkAddMon");
}

}  // namespace game
