#include "game/equip/EquipCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<EquipCtrl> kModule("equip");

}  // namespace

void EquipCtrl::onItemUpdateCallback(const ItemRecord&) {
    notBuilt("EquipCtrl::onItemUpdateCallback");
}

}  // namespace game
