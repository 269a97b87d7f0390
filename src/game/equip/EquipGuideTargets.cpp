#include "game/equip/EquipGuideTargets.h"

#include "game/equip/EquipCtrl.h"
#include "game/guide/GuideTargetCtrl.h"

namespace game {
namespace {

const GuideTargetRegistration kStrength(EQUIP_STRENGTH_BTN, [](const Value&) {
    return EquipCtrl::instance->getStrengthNode("btnStrength");
});

}  // namespace
}  // namespace game
