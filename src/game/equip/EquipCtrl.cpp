#include "game/equip/EquipCtrl.h"

#include "data/cfg/EqmSmelterData.h"
#include "engine/base/Log.h"
#include "game/common/CommonCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<EquipCtrl> kModule("equip");
const FuncOpenRegistration kEntry(
    "fun_open_equip", {.button = FuncButton::MenuOrSwitch, .hasTabDots = true, .openView = [](const Value& tab) {
                           CommonCtrl::instance->openContainer(tab.isText() ? tab.asText() : "EquipQuality");
                       }});

}  // namespace

void EquipCtrl::onItemUpdateCallback(const ItemRecord&) {
    notBuilt("EquipCtrl::onItemUpdateCallback");
}

void EquipCtrl::sendPutFuWen(int, int, uint32_t) {
    notBuilt("EquipCtrl::sendPutFuWen");
}

std::string EquipCtrl::getQualityName(int64_t baseId) {
    for (const auto& [before, row] : config::EqmSmelterData.quality) {
        if (row.eqm_id == baseId) return row.name;
    }
    return {};
}

}  // namespace game
