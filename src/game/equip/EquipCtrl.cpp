#include "game/equip/EquipCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<EquipCtrl> kModule("equip");

}  // namespace

void EquipCtrl::onItemUpdateCallback(const ItemRecord&) {
    notBuilt("EquipCtrl::onItemUpdateCallback");
}

void EquipCtrl::sendPutFuWen(int, int, uint32_t) {
    notBuilt("EquipCtrl::sendPutFuWen");
}

}  // namespace game
