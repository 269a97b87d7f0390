#include "game/funcOpen/FuncOpenCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuncOpenCtrl> kModule("funcOpen");

}  // namespace

void FuncOpenCtrl::initView() {
    notBuilt("FuncOpenCtrl::initView");
}

}  // namespace game
