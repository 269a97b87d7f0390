#include "game/tips/TipCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<TipCtrl> kModule("tip");

}  // namespace

void TipCtrl::openView(Kind, engine::Node&, int, engine::Owned<ItemTipView>) {
    notBuilt("TipCtrl::openView");
}

engine::Owned<ItemTipView> TipCtrl::getView(const ItemInfo&) {
    notBuilt("TipCtrl::getView");
    return {};
}

}  // namespace game
