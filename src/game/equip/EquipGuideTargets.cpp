/*
 * Registers three tutorial lookups as namespace-scope objects; each lambda reaches for the forge
 * only when it is called, so the controller need not exist at registration.
 */
#include "game/equip/EquipGuideTargets.h"

#include "game/equip/EquipCtrl.h"
#include "game/guide/GuideTargetCtrl.h"

namespace game {
namespace {

const GuideTargetRegistration kStrength(EQUIP_STRENGTH_BTN, [](const Value&) {
    return EquipCtrl::instance->getStrengthNode("btnStrength");
});
const GuideTargetRegistration kQuality(EQUIP_QUALITY_BTN,
                                       [](const Value&) { return EquipCtrl::instance->getQuailtyNode("btnUpgrade"); });
// Asks for the same node name as the entry above; the getter decides the page.
const GuideTargetRegistration kUpgrade(EQUIP_UPGRADE_BTN,
                                       [](const Value&) { return EquipCtrl::instance->getUpgradeNode("btnUpgrade"); });

}  // namespace
}  // namespace game
