#include "game/selectGift/SelectGiftCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<SelectGiftCtrl> kModule("selectGift");

}  // namespace

void SelectGiftCtrl::openView(int) {
    notBuilt("SelectGiftCtrl::openView");
}

}  // namespace game
